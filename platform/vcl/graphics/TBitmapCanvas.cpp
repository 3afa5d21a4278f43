// TBitmapCanvas: making and freeing the memory DC.
#include "platform/vcl/graphics/TBitmapCanvas.h"

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/graphics/TBitmap.h"

PLUSH_DEFINE_CLASS(TBitmapCanvas, TCanvas)

void TBitmapCanvas::CreateHandle() {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return;
    // An empty bitmap has no pixels: its DC keeps the 1 × 1 bitmap a new DC holds.
    if (FBitmap.Handle()) FOldBitmap = SelectObject(dc, FBitmap.Handle());
    SetHandle(dc);
}

void TBitmapCanvas::FreeContext() {
    if (!HandleAllocated()) return;
    HDC dc = CurrentHandle();
    SetHandle(nullptr);
    if (FOldBitmap) SelectObject(dc, FOldBitmap);
    FOldBitmap = nullptr;
    DeleteDC(dc);
}
