// TMargin, the skinned combo boxes' edit margins.
#include "components/TMargin.h"

// Registers the margin pair's properties and routes each setter through Change after storing, so
// that a handler reads the new values.
PLUSH_DEFINE_CLASS(TMargin, TPersistent,
                   {.Properties = {PublishInteger<TMargin>("CX", &TMargin::CX, &TMargin::SetCX, 0),
                                   PublishInteger<TMargin>("CY", &TMargin::CY, &TMargin::SetCY, 0),
                                   PublishEvent<TMargin>("OnChange", &TMargin::FOnChange)}})

void TMargin::SetCX(int Value) {
    FCX = Value;
    Change();
}

void TMargin::SetCY(int Value) {
    FCY = Value;
    Change();
}

// Calling SetCX and SetCY instead would notify twice, the first time with the old CY.
void TMargin::SetCXCY(int ACX, int ACY) {
    FCX = ACX;
    FCY = ACY;
    Change();
}

void TMargin::Change() {
    if (FOnChange) FOnChange(this);
}
