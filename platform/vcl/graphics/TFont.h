// TFont: a font description (face, height, style, colour, charset, pitch) and
// the HFONT made from it.
#pragma once

#include <string>

#include "platform/vcl/core/Set.h"
#include "platform/vcl/graphics/FontCharset.h"
#include "platform/vcl/graphics/TColor.h"
#include "platform/vcl/graphics/TGraphicsObject.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

class TFont : public TGraphicsObject {
    PLUSH_CLASS(TFont)

  public:
    TFont() = default;
    void Assign(TPersistent* Source) override;

    // Made on first use and again after a change of anything but the colour.
    HFONT Handle() { return static_cast<HFONT>(GetHandle()); }

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value); // an empty name is ignored
    // Negative: the character (em) height in pixels; positive: the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    // Points at the screen's density: Height = -MulDiv(Size, PixelsPerInch, 72).
    int Size() const;
    void SetSize(int Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch Value);
    // The screen's density, which Size is converted at.
    int PixelsPerInch() const;

  protected:
    HGDIOBJ CreateHandle() override;

  private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    TFontCharset FCharset = 1; // DEFAULT_CHARSET
    TFontPitch FPitch = fpDefault;
};
