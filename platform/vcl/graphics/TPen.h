// TPen: a line colour, width and style, and the HPEN made from them.
#pragma once

#include "platform/vcl/graphics/TColor.h"
#include "platform/vcl/graphics/TGraphicsObject.h"

// The ordinals are the platform's PS_* values; psClear draws no line.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

class TPen : public TGraphicsObject {
    PLUSH_CLASS(TPen)

  public:
    TPen() = default;
    void Assign(TPersistent* Source) override;

    HPEN Handle() { return static_cast<HPEN>(GetHandle()); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value); // below 1 draws as 1
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);

  protected:
    HGDIOBJ CreateHandle() override;

  private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};
