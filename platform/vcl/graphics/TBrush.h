// TBrush: a fill colour and style, and the HBRUSH made from them.
#pragma once

#include "platform/vcl/graphics/TColor.h"
#include "platform/vcl/graphics/TGraphicsObject.h"

// bsClear fills nothing, and text drawn on a canvas with it keeps its background.
enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TGraphicsObject {
    PLUSH_CLASS(TBrush)

  public:
    TBrush() = default;
    void Assign(TPersistent* Source) override;

    HBRUSH Handle() { return static_cast<HBRUSH>(GetHandle()); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value); // a system colour is resolved when the handle is made
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);

  protected:
    HGDIOBJ CreateHandle() override;

  private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};
