// TPen: attributes, the handle, the published table.
#include "platform/vcl/graphics/TPen.h"

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/MetaClass.h"

namespace {
// Keeps a pen's colour, width and style, publishes them as properties with their defaults, and
// turns them into an HPEN on demand. A setter ignores an equal value; otherwise it stores the new
// one and calls Changed with Remake, which drops the old pen, so the next Handle call comes back
// to CreateHandle.
const TEnumInfo kPenStyleInfo{"TPenStyle",
                              {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear"}};
} // namespace

PLUSH_DEFINE_CLASS(TPen, TGraphicsObject,
                   {.Properties = {PublishColor<TPen>("Color", &TPen::Color, &TPen::SetColor, clBlack),
                                   PublishEnum<TPen>("Style", kPenStyleInfo, &TPen::Style, &TPen::SetStyle,
                                                     std::optional<TPenStyle>(psSolid)),
                                   PublishInteger<TPen>("Width", &TPen::Width, &TPen::SetWidth, 1)}})

void TPen::Assign(TPersistent* Source) {
    auto* pen = dynamic_cast<TPen*>(Source);
    if (!pen) return TGraphicsObject::Assign(Source);
    if (pen->FColor == FColor && pen->FWidth == FWidth && pen->FStyle == FStyle) return;
    // The three fields are stored before the single Changed call, so handlers run once and see the
    // complete new pen.
    FColor = pen->FColor;
    FWidth = pen->FWidth;
    FStyle = pen->FStyle;
    Changed(THandleEffect::Remake);
}

void TPen::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed(THandleEffect::Remake);
}

void TPen::SetWidth(int Value) {
    if (Value == FWidth) return;
    FWidth = Value;
    Changed(THandleEffect::Remake);
}

void TPen::SetStyle(TPenStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed(THandleEffect::Remake);
}

HGDIOBJ TPen::CreateHandle() {
    // psSolid to psDashDotDot are 0 to 4, equal to the PS_* values, so a cast is enough. A width
    // of 0 or -3 reaches CreatePen as 1, while FWidth keeps what was set.
    const int style = FStyle == psClear ? PS_NULL : static_cast<int>(FStyle);
    return CreatePen(style, FWidth < 1 ? 1 : FWidth, static_cast<COLORREF>(ColorToRGB(FColor)));
}
