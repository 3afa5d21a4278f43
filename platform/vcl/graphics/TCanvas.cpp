// TCanvas: the DC, attaching and detaching, and selecting the drawing objects.
#include "platform/vcl/graphics/TCanvas.h"

#include <optional>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"

PLUSH_DEFINE_CLASS(TCanvas, TPersistent)

namespace {

// Selects the DC's former object back; should that one be gone, a stock object takes
// the place, so the canvas's own object is never left selected.
void PutBack(HDC dc, HGDIOBJ saved, int stockIndex) {
    if (!saved || !SelectObject(dc, saved)) SelectObject(dc, GetStockObject(stockIndex));
}

} // namespace

// What the DC held before the canvas selected its own objects and colours into it.
struct TCanvas::TSavedDC {
    HGDIOBJ font = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ pen = nullptr;
    std::optional<COLORREF> textColor;
    std::optional<COLORREF> bkColor;
    std::optional<int> bkMode;
};

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()), FBrush(std::make_unique<TBrush>()), FPen(std::make_unique<TPen>()),
      FSaved(std::make_unique<TSavedDC>()) {
    FFont->FOnChange = [this](TObject* s) { FontChanged(s); };
    FBrush->FOnChange = [this](TObject* s) { BrushChanged(s); };
    FPen->FOnChange = [this](TObject* s) { PenChanged(s); };
}

TCanvas::~TCanvas() {
    // The objects must leave the DC before they are deleted with the canvas.
    DeselectHandles();
}

HDC TCanvas::Handle() {
    RequiredState(csAllValid);
    return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
    if (Value == FHandle) return;
    DeselectHandles();
    FHandle = Value;
    FState = Value ? TCanvasState{csHandleValid} : TCanvasState{};
}

void TCanvas::RequiredState(TCanvasState ReqState) {
    const TCanvasState needed = ReqState - FState;
    if (needed.Empty()) return;
    if (needed.Contains(csHandleValid)) {
        CreateHandle();
        if (!FHandle) throw EInvalidOperation("Canvas does not allow drawing");
    }
    if (needed.Contains(csFontValid)) SelectFont();
    if (needed.Contains(csBrushValid)) SelectBrush();
    if (needed.Contains(csPenValid)) SelectPen();
}

void TCanvas::SelectFont() {
    HGDIOBJ previous = SelectObject(FHandle, FFont->Handle());
    if (!FSaved->font) FSaved->font = previous;
    const COLORREF text = SetTextColor(FHandle, static_cast<COLORREF>(ColorToRGB(FFont->Color())));
    if (!FSaved->textColor) FSaved->textColor = text;
    FState.Include(csFontValid);
}

void TCanvas::SelectBrush() {
    HGDIOBJ previous = SelectObject(FHandle, FBrush->Handle());
    if (!FSaved->brush) FSaved->brush = previous;
    // Text drawn with the canvas gets the brush as its background, or none with bsClear.
    const COLORREF bk = SetBkColor(FHandle, static_cast<COLORREF>(ColorToRGB(FBrush->Color())));
    const int mode = SetBkMode(FHandle, FBrush->Style() == bsClear ? TRANSPARENT : OPAQUE);
    if (!FSaved->bkColor) FSaved->bkColor = bk;
    if (!FSaved->bkMode) FSaved->bkMode = mode;
    FState.Include(csBrushValid);
}

void TCanvas::SelectPen() {
    HGDIOBJ previous = SelectObject(FHandle, FPen->Handle());
    if (!FSaved->pen) FSaved->pen = previous;
    FState.Include(csPenValid);
}

void TCanvas::DeselectHandles() {
    if (FHandle) {
        if (FState.Contains(csFontValid)) PutBack(FHandle, FSaved->font, SYSTEM_FONT);
        if (FState.Contains(csBrushValid)) PutBack(FHandle, FSaved->brush, WHITE_BRUSH);
        if (FState.Contains(csPenValid)) PutBack(FHandle, FSaved->pen, BLACK_PEN);
        if (FSaved->textColor) SetTextColor(FHandle, *FSaved->textColor);
        if (FSaved->bkColor) SetBkColor(FHandle, *FSaved->bkColor);
        if (FSaved->bkMode) SetBkMode(FHandle, *FSaved->bkMode);
    }
    *FSaved = TSavedDC{};
    FState = FHandle ? TCanvasState{csHandleValid} : TCanvasState{};
}

// A changed object is taken out of the DC at once (its old handle is about to be
// deleted) and selected again by the next drawing call.
void TCanvas::FontChanged(TObject*) {
    if (!FState.Contains(csFontValid)) return;
    PutBack(FHandle, FSaved->font, SYSTEM_FONT);
    FState.Exclude(csFontValid);
}

void TCanvas::BrushChanged(TObject*) {
    if (!FState.Contains(csBrushValid)) return;
    PutBack(FHandle, FSaved->brush, WHITE_BRUSH);
    FState.Exclude(csBrushValid);
}

void TCanvas::PenChanged(TObject*) {
    if (!FState.Contains(csPenValid)) return;
    PutBack(FHandle, FSaved->pen, BLACK_PEN);
    FState.Exclude(csPenValid);
}
