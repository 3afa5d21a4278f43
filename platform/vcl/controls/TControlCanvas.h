// TControlCanvas: a canvas that draws on a control's window; its DC is taken from
// the window when first used and given back by FreeHandle (or when it is destroyed).
#pragma once

#include "platform/vcl/graphics/TCanvas.h"

class TWinControl;

class TControlCanvas : public TCanvas {
    PLUSH_CLASS(TControlCanvas)

  public:
    explicit TControlCanvas(TWinControl* Control) : FControl(Control) {}
    ~TControlCanvas() override;
    TControlCanvas(const TControlCanvas&) = delete;
    TControlCanvas& operator=(const TControlCanvas&) = delete;

    // Lets go of the window's DC (or of a DC attached from outside).
    void FreeHandle();

  protected:
    void CreateHandle() override;

  private:
    TWinControl* FControl;
    HWND FWindow = nullptr; // the window whose DC the canvas took, 0 for an attached one
    HDC FWindowDC = nullptr;
};
