// TCustomForm: scaling to the screen's density as the form is read and when the density of
// its window changes.
#include <algorithm>

#include "platform/user/User.h"
#include "platform/vcl/controls/TCustomForm.h"

// Before any control of the form is loaded, as the class library scales a form it reads: the
// controls' Loaded sees the lengths at the screen's density.
void TCustomForm::Loaded() {
    TakeStoredDensity(*this);
    const int screen = static_cast<int>(GetDpiForSystem());
    if (FScaled && FPixelsPerInch != screen) ChangeScale(screen, FPixelsPerInch);
    TWinControl::Loaded();
    ApplyClientSize();
}

void TCustomForm::TakeStoredDensity(TControl& Control) {
    Control.FCurrentPPI = FPixelsPerInch;
    if (auto* container = dynamic_cast<TWinControl*>(&Control))
        for (int i = 0; i < container->ControlCount(); ++i)
            TakeStoredDensity(*container->Controls(i));
}

void TCustomForm::ChangeScale(int M, int D) {
    if (M <= 0 || D <= 0 || M == D) return;
    FPixelsPerInch = std::max(1, ScaleLength(FPixelsPerInch, M, D));
    FTextHeight = ScaleLength(FTextHeight, M, D);
    TWinControl::ChangeScale(M, D);
}

void TCustomForm::ScaleBounds(int M, int D) {
    const TRect client = ClientRect();
    const int width = std::clamp(ScaleLength(client.Width(), M, D), 0, kLargestSide);
    const int height = std::clamp(ScaleLength(client.Height(), M, D), 0, kLargestSide);
    if (!HandleAllocated() || ComponentState().Contains(csLoading)) {
        // The frame is the one the metrics give now; a stored client size waiting to be
        // applied waits at the new size.
        SetClientWidth(width);
        SetClientHeight(height);
        return;
    }
    // The window's frame is still the old density's: the new one is what the metrics say now.
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateBounds();
}

// A form that keeps its pixels leaves the message to the window system, which fits the frame
// of the new density around the same client area.
void TCustomForm::HandleDpiChanged(TMessage& Message) {
    const int dpi = LOWORD(Message.WParam);
    const int old = CurrentPPI();
    if (!FScaled || dpi == 0 || dpi == old) return TWinControl::Dispatch(&Message);
    ChangeScale(dpi, old);
    if (const auto* suggested = reinterpret_cast<const RECT*>(Message.LParam))
        SetBounds(suggested->left, suggested->top, FWidth, FHeight);
    // Faces painted on the way were painted at a size between the two.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    Message.Result = 0;
    FOnAfterMonitorDpiChanged(this, old, dpi);
}
