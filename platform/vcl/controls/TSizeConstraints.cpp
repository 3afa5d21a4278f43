// TSizeConstraints: the limits, kept consistent, and their published records.
#include "platform/vcl/controls/TSizeConstraints.h"

#include <algorithm>

#include "platform/vcl/core/MetaClass.h"

// Holds two pairs of limits in which a nonzero maximum is not below its minimum. Each setter turns
// negatives into 0, leaves early when nothing changes, then moves the other limit of its pair if
// needed and raises FOnChange once.
PLUSH_DEFINE_CLASS(TSizeConstraints, TPersistent,
                   {.Properties = {
                        PublishInteger<TSizeConstraints>("MaxHeight", &TSizeConstraints::MaxHeight,
                                                         &TSizeConstraints::SetMaxHeight, 0),
                        PublishInteger<TSizeConstraints>("MaxWidth", &TSizeConstraints::MaxWidth,
                                                         &TSizeConstraints::SetMaxWidth, 0),
                        PublishInteger<TSizeConstraints>("MinHeight", &TSizeConstraints::MinHeight,
                                                         &TSizeConstraints::SetMinHeight, 0),
                        PublishInteger<TSizeConstraints>("MinWidth", &TSizeConstraints::MinWidth,
                                                         &TSizeConstraints::SetMinWidth, 0),
                    }})

void TSizeConstraints::Assign(TPersistent* Source) {
    auto* other = dynamic_cast<TSizeConstraints*>(Source);
    if (!other) return TPersistent::Assign(Source);
    // The source's pairs already hold, so the fields are copied without adjustment; FOnChange is
    // raised once, even when no value differs.
    FMinWidth = other->FMinWidth;
    FMinHeight = other->FMinHeight;
    FMaxWidth = other->FMaxWidth;
    FMaxHeight = other->FMaxHeight;
    Changed();
}

void TSizeConstraints::SetMinWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value == FMinWidth) return;
    FMinWidth = Value;
    // With limits 50 to 100, a new minimum of 120 gives 120 to 120; a maximum of 0 means no limit
    // and stays 0.
    if (FMaxWidth > 0 && FMaxWidth < Value) FMaxWidth = Value;
    Changed();
}

void TSizeConstraints::SetMinHeight(int Value) {
    Value = std::max(Value, 0);
    if (Value == FMinHeight) return;
    FMinHeight = Value;
    if (FMaxHeight > 0 && FMaxHeight < Value) FMaxHeight = Value;
    Changed();
}

void TSizeConstraints::SetMaxWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value == FMaxWidth) return;
    FMaxWidth = Value;
    // Setting 0 lifts the limit and leaves the minimum alone; with 50 to 100, a new maximum of 30
    // gives 30 to 30.
    if (Value > 0 && FMinWidth > Value) FMinWidth = Value;
    Changed();
}

void TSizeConstraints::SetMaxHeight(int Value) {
    Value = std::max(Value, 0);
    if (Value == FMaxHeight) return;
    FMaxHeight = Value;
    if (Value > 0 && FMinHeight > Value) FMinHeight = Value;
    Changed();
}

int TSizeConstraints::Constrain(int Value, int Min, int Max) {
    // A limit of 0 is skipped: 5 with minimum 10 and maximum 0 gives 10.
    if (Min > 0 && Value < Min) Value = Min;
    if (Max > 0 && Value > Max) Value = Max;
    return Value;
}

void TSizeConstraints::Changed() {
    FOnChange(this);
}
