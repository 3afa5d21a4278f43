// TListPoint, the skinned combo boxes' list offset.
#include "components/TListPoint.h"

PLUSH_DEFINE_CLASS(TListPoint, TPersistent,
                   {.Properties = {PublishInteger<TListPoint>("X", &TListPoint::X, &TListPoint::SetX, 0),
                                   PublishInteger<TListPoint>("Y", &TListPoint::Y, &TListPoint::SetY, 0)}})
