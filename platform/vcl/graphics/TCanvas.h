// TCanvas: drawing with a font, a brush and a pen on a device context. The DC is
// the canvas's own (a bitmap's, a control's, through CreateHandle) or a foreign one
// attached through SetHandle; the canvas selects its objects into it when a drawing
// call needs them and, when it lets go, puts back what the DC held before.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/core/Set.h"
#include "platform/vcl/core/TPersistent.h"
#include "platform/vcl/core/Types.h"
#include "platform/vcl/graphics/TBrush.h"
#include "platform/vcl/graphics/TFont.h"
#include "platform/vcl/graphics/TPen.h"

class TGraphic;

enum TCanvasStateItem { csHandleValid, csFontValid, csPenValid, csBrushValid };
using TCanvasState = TSet<TCanvasStateItem>;
inline constexpr TCanvasState csAllValid{csHandleValid, csFontValid, csPenValid, csBrushValid};

class TCanvas : public TPersistent {
    PLUSH_CLASS(TCanvas)

  public:
    TCanvas();
    ~TCanvas() override;

    // Reading the handle makes one if the canvas can (CreateHandle) and selects the
    // font, brush and pen, so that platform calls on it draw as the canvas would;
    // a canvas without a DC raises EInvalidOperation "Canvas does not allow drawing".
    HDC Handle();
    // Attaches a DC (0 detaches); the DC's own objects and colours come back on detach.
    void SetHandle(HDC Value);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TFont* Font() { return FFont.get(); }
    TBrush* Brush() { return FBrush.get(); }
    TPen* Pen() { return FPen.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    DWORD CopyMode() const { return FCopyMode; }
    void SetCopyMode(DWORD Value) { FCopyMode = Value; }

    void FillRect(const TRect& Rect);
    void FrameRect(const TRect& Rect);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& Rect) { Rectangle(Rect.left, Rect.top, Rect.right, Rect.bottom); }
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void TextOut(int X, int Y, const std::string& Text);
    // Text clipped to Rect, starting at (X, Y); the brush fills Rect unless it is bsClear.
    void TextRect(const TRect& Rect, int X, int Y, const std::string& Text);
    SIZE TextExtent(const std::string& Text);
    int TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
    int TextHeight(const std::string& Text) { return TextExtent(Text).cy; }
    // A graphic at its own size with its top-left corner at (X, Y); an empty one draws nothing.
    void Draw(int X, int Y, TGraphic* Graphic);
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
    TColor Pixels(int X, int Y);
    void SetPixels(int X, int Y, TColor Value);

    // The canvas is used by one thread only; the bracket is kept for code written
    // against the class library and only counts.
    void Lock() { ++FLockCount; }
    void Unlock() { --FLockCount; }
    int LockCount() const { return FLockCount; }

  protected:
    // Supplies a DC on demand (a bitmap's memory DC, a control's window DC) by calling
    // SetHandle; the base has none to supply.
    virtual void CreateHandle() {}
    void RequiredState(TCanvasState ReqState);
    TCanvasState State() const { return FState; }
    // The DC as it is, without making one or selecting anything.
    HDC CurrentHandle() const { return FHandle; }

  private:
    struct TSavedDC;

    void SelectFont();
    void SelectBrush();
    void SelectPen();
    void DeselectHandles();
    void FontChanged(TObject* Sender);
    void BrushChanged(TObject* Sender);
    void PenChanged(TObject* Sender);

    HDC FHandle = nullptr;
    TCanvasState FState;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TSavedDC> FSaved;
    DWORD FCopyMode = 0x00CC0020; // SRCCOPY
    int FLockCount = 0;
};

// A canvas drawing on a DC it does not own for a scope: attached now and detached at the end,
// so what the canvas selected goes back to the DC, also when the drawing raises.
class [[nodiscard]] ScopedCanvasHandle {
  public:
    ScopedCanvasHandle(TCanvas& canvas, HDC dc) : m_canvas(canvas) { m_canvas.SetHandle(dc); }
    ~ScopedCanvasHandle() { m_canvas.SetHandle(nullptr); }
    ScopedCanvasHandle(const ScopedCanvasHandle&) = delete;
    ScopedCanvasHandle& operator=(const ScopedCanvasHandle&) = delete;

  private:
    TCanvas& m_canvas;
};
