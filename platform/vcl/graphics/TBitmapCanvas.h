// TBitmapCanvas: a bitmap's canvas; its handle is a memory DC with the bitmap selected.
#pragma once

#include "platform/vcl/graphics/TCanvas.h"

class TBitmap;

class TBitmapCanvas : public TCanvas {
    PLUSH_CLASS(TBitmapCanvas)

  public:
    explicit TBitmapCanvas(TBitmap& Bitmap) : FBitmap(Bitmap) {}
    ~TBitmapCanvas() override { FreeContext(); }

    // Lets go of the memory DC (before the bitmap changes its pixels' handle); the
    // next drawing call makes a new one.
    void FreeContext();

  protected:
    void CreateHandle() override;

  private:
    TBitmap& FBitmap;
    HGDIOBJ FOldBitmap = nullptr;
};
