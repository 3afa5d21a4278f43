// TFont: attributes, the logical font behind the handle, the published table.
#include "platform/vcl/graphics/TFont.h"

#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/MetaClass.h"

namespace {

// Holds the attributes of a font and builds the GDI font from them on request. Setters ignore an
// equal value and otherwise call Changed, with Remake for what goes into the logical font and Keep
// for the colour. FHeight is the one stored measure; Size is worked out from it and from
// PixelsPerInch, and setting Size goes through SetHeight.
const TEnumInfo kStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
const TEnumInfo kPitchInfo{"TFontPitch", {"fpDefault", "fpVariable", "fpFixed"}};

// Size is read and written by its own name but never stored: Height holds the same.
TPropInfo SizeProperty() {
    TPropInfo p = PublishInteger<TFont>("Size", &TFont::Size, &TFont::SetSize, NoDefault);
    p.Stored = [](TObject&) { return false; };
    return p;
}

} // namespace

// As the class library declares them: no defaults but Pitch's, so a stored font is
// stored whole.
PLUSH_DEFINE_CLASS(TFont, TGraphicsObject,
                   {.Properties = {
                        PublishCharset<TFont>("Charset", &TFont::Charset, &TFont::SetCharset, std::nullopt),
                        PublishColor<TFont>("Color", &TFont::Color, &TFont::SetColor, std::nullopt),
                        PublishInteger<TFont>("Height", &TFont::Height, &TFont::SetHeight, NoDefault),
                        PublishString<TFont>("Name", &TFont::Name, &TFont::SetName, NoDefault),
                        PublishEnum<TFont>("Pitch", kPitchInfo, &TFont::Pitch, &TFont::SetPitch,
                                           std::optional<TFontPitch>(fpDefault)),
                        SizeProperty(),
                        PublishSet<TFont>("Style", kStyleInfo, &TFont::Style, &TFont::SetStyle,
                                          std::optional<TFontStyles>()),
                    }})

void TFont::Assign(TPersistent* Source) {
    auto* font = dynamic_cast<TFont*>(Source);
    if (!font) return TGraphicsObject::Assign(Source);
    // Colour is left out of this test because it alone does not call for a new handle.
    const bool remake = FName != font->FName || FHeight != font->FHeight || FStyle != font->FStyle ||
                        FCharset != font->FCharset || FPitch != font->FPitch;
    if (!remake && FColor == font->FColor) return;
    FName = font->FName;
    FHeight = font->FHeight;
    FStyle = font->FStyle;
    FColor = font->FColor;
    FCharset = font->FCharset;
    FPitch = font->FPitch;
    // One notice is sent after all fields are copied, so a listener finds the complete new font.
    Changed(remake ? THandleEffect::Remake : THandleEffect::Keep);
}

void TFont::SetName(const std::string& Value) {
    // An empty name is ignored and the present face stays.
    if (Value.empty() || Value == FName) return;
    FName = Value;
    Changed(THandleEffect::Remake);
}

void TFont::SetHeight(int Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Changed(THandleEffect::Remake);
}

int TFont::PixelsPerInch() const {
    return plush::gdi::ScreenDpi();
}

int TFont::Size() const {
    // A negative height measures the characters, a positive one the whole cell. At 96 pixels per
    // inch, -11 reads as size 8, while a height of 13 reads as -10.
    return -MulDiv(FHeight, 72, PixelsPerInch());
}

void TFont::SetSize(int Value) {
    // Size 8 at 96 pixels per inch is 10.67 pixels, stored as height -11. Size 0 gives height 0,
    // for which the platform picks a default height.
    SetHeight(-MulDiv(Value, PixelsPerInch(), 72));
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed(THandleEffect::Remake);
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    // The colour is the text colour a canvas sets, not part of the font object.
    Changed(THandleEffect::Keep);
}

void TFont::SetCharset(TFontCharset Value) {
    if (Value == FCharset) return;
    FCharset = Value;
    Changed(THandleEffect::Remake);
}

void TFont::SetPitch(TFontPitch Value) {
    if (Value == FPitch) return;
    FPitch = Value;
    Changed(THandleEffect::Remake);
}

HGDIOBJ TFont::CreateHandle() {
    // Zeroing leaves width, escapement and orientation at 0, so the platform chooses the width and
    // the text runs level.
    LOGFONTA lf{};
    lf.lfHeight = FHeight;
    lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = FStyle.Contains(fsItalic) ? 1 : 0;
    lf.lfUnderline = FStyle.Contains(fsUnderline) ? 1 : 0;
    lf.lfStrikeOut = FStyle.Contains(fsStrikeOut) ? 1 : 0;
    lf.lfCharSet = FCharset;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = FPitch == fpFixed      ? FIXED_PITCH
                          : FPitch == fpVariable ? VARIABLE_PITCH
                                                 : DEFAULT_PITCH;
    // At most 31 characters are copied, and the zeroed last byte ends the string; a longer name is
    // cut off there.
    std::strncpy(lf.lfFaceName, FName.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}
