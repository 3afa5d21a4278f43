// TBrush: attributes, the handle, the published table.
#include "platform/vcl/graphics/TBrush.h"

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/MetaClass.h"

namespace {
// Holds a fill colour and a style and makes the matching GDI brush on request. Both attributes are
// part of the brush object, so a real change to either calls Changed with Remake, while setting an
// equal value does nothing.
const TEnumInfo kBrushStyleInfo{"TBrushStyle", {"bsSolid", "bsClear"}};
} // namespace

PLUSH_DEFINE_CLASS(TBrush, TGraphicsObject,
                   {.Properties = {PublishColor<TBrush>("Color", &TBrush::Color, &TBrush::SetColor, clWhite),
                                   PublishEnum<TBrush>("Style", kBrushStyleInfo, &TBrush::Style,
                                                       &TBrush::SetStyle,
                                                       std::optional<TBrushStyle>(bsSolid))}})

void TBrush::Assign(TPersistent* Source) {
    auto* brush = dynamic_cast<TBrush*>(Source);
    if (!brush) return TGraphicsObject::Assign(Source);
    // Equal brushes announce no change, so the present handle stays in use.
    if (brush->FColor == FColor && brush->FStyle == FStyle) return;
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed(THandleEffect::Remake);
}

void TBrush::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed(THandleEffect::Remake);
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed(THandleEffect::Remake);
}

HGDIOBJ TBrush::CreateHandle() {
    // The hollow stock brush paints nothing, so FColor plays no part in it.
    if (FStyle == bsClear) return GetStockObject(NULL_BRUSH);
    // A system colour is fixed at its current value until the handle is remade.
    return CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(FColor)));
}
