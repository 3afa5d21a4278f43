// TMargin and TListPoint, the persistent pairs of the skinned combo boxes.
#include "components/PlushPairs.h"

// Registers two integer pairs with their published properties and implements the setters of the
// one that notifies. Each TMargin setter stores first and then goes through Change, so a handler
// reads the new values.
PLUSH_DEFINE_CLASS(TMargin, TPersistent,
                   {.Properties = {PublishInteger<TMargin>("CX", &TMargin::CX, &TMargin::SetCX, 0),
                                   PublishInteger<TMargin>("CY", &TMargin::CY, &TMargin::SetCY, 0),
                                   PublishEvent<TMargin>("OnChange", &TMargin::FOnChange)}})

PLUSH_DEFINE_CLASS(TListPoint, TPersistent,
                   {.Properties = {PublishInteger<TListPoint>("X", &TListPoint::X, &TListPoint::SetX, 0),
                                   PublishInteger<TListPoint>("Y", &TListPoint::Y, &TListPoint::SetY, 0)}})

void TMargin::SetCX(int Value) {
    FCX = Value;
    Change();
}

void TMargin::SetCY(int Value) {
    FCY = Value;
    Change();
}

// Stores both halves before the single notice, so no handler sees a new CX beside an old CY.
void TMargin::SetCXCY(int ACX, int ACY) {
    FCX = ACX;
    FCY = ACY;
    Change();
}

void TMargin::Change() {
    // An unassigned event is skipped; otherwise the margin passes itself as the sender.
    if (FOnChange) FOnChange(this);
}
