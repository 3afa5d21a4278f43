// TCanvas: the drawing calls, each with the objects it needs selected first.
#include "platform/gdi/Gdi.h"
#include "platform/vcl/graphics/TCanvas.h"
#include "platform/vcl/graphics/TGraphic.h"

// Carries out the canvas's drawing by platform calls on FHandle. Each method first names what it
// needs to RequiredState, which selects what is not yet valid and raises if no DC can be had.
// Selections last between calls, so a run of similar calls selects once.
void TCanvas::FillRect(const TRect& Rect) {
    RequiredState({csHandleValid, csBrushValid});
    ::FillRect(FHandle, &Rect, FBrush->Handle());
}

// The platform draws this one-unit border with the brush, so no pen is needed.
void TCanvas::FrameRect(const TRect& Rect) {
    RequiredState({csHandleValid, csBrushValid});
    ::FrameRect(FHandle, &Rect, FBrush->Handle());
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    RequiredState({csHandleValid, csBrushValid, csPenValid});
    ::Rectangle(FHandle, X1, Y1, X2, Y2);
}

void TCanvas::MoveTo(int X, int Y) {
    // Nothing is drawn, so the DC alone is enough; it keeps the position from which LineTo starts.
    RequiredState({csHandleValid});
    MoveToEx(FHandle, X, Y, nullptr);
}

void TCanvas::LineTo(int X, int Y) {
    // The brush supplies the background colour and mode that fill the gaps of a dashed pen.
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    ::LineTo(FHandle, X, Y);
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    TextOutA(FHandle, X, Y, Text.c_str(), static_cast<int>(Text.size()));
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const std::string& Text) {
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    UINT options = ETO_CLIPPED;
    // ETO_OPAQUE fills with the DC's background colour, which SelectBrush took from the brush.
    if (FBrush->Style() != bsClear) options |= ETO_OPAQUE;
    ExtTextOutA(FHandle, X, Y, options, &Rect, Text.c_str(), static_cast<UINT>(Text.size()), nullptr);
}

SIZE TCanvas::TextExtent(const std::string& Text) {
    RequiredState({csHandleValid, csFontValid});
    // Stays 0 by 0 if the measuring call fails.
    SIZE size{0, 0};
    GetTextExtentPoint32A(FHandle, Text.c_str(), static_cast<int>(Text.size()), &size);
    return size;
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty()) return;
    RequiredState({csHandleValid});
    Graphic->Draw(*this, Bounds(X, Y, Graphic->Width(), Graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty()) return;
    RequiredState({csHandleValid});
    Graphic->Draw(*this, Rect);
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
    if (!Canvas) return;
    // Text and background colours count when a monochrome source is copied, and the brush when
    // FCopyMode uses a pattern.
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    StretchBlt(FHandle, Dest.left, Dest.top, Dest.Width(), Dest.Height(), Canvas->Handle(), Source.left,
               Source.top, Source.Width(), Source.Height(), FCopyMode);
}

TColor TCanvas::Pixels(int X, int Y) {
    RequiredState({csHandleValid});
    // A point outside the clipping region gives CLR_INVALID, which comes back as -1.
    return static_cast<TColor>(GetPixel(FHandle, X, Y));
}

void TCanvas::SetPixels(int X, int Y, TColor Value) {
    RequiredState({csHandleValid, csPenValid});
    SetPixel(FHandle, X, Y, static_cast<COLORREF>(ColorToRGB(Value)));
}
