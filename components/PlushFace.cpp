// The face painter: blend the two frames into a buffer, then copy the buffer's
// bands onto the window.
#include "components/PlushFace.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"

namespace plush::components {

namespace {

// The drawing objects of one paint, deleted whatever the drawing between does: the
// brush, then the DC, then the buffer, which goes with its DC and so is not deselected.
struct FaceBuffer {
    FaceBuffer(HDC windowDC, int width, int height, COLORREF back)
        : bitmap(CreateCompatibleBitmap(windowDC, width, height)), dc(nullptr),
          brush(CreateSolidBrush(back)) {
        SelectObject(dc, bitmap.Get());
    }

    ScopedGdiObject<HBITMAP> bitmap;
    ScopedMemoryDC dc;
    ScopedGdiObject<HBRUSH> brush;
};

// Per-pixel alpha of premultiplied frames, at full constant alpha.
constexpr BLENDFUNCTION kFrameBlend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};

void Blit(HDC windowDC, HDC buffer, const FaceCopy& c) {
    BitBlt(windowDC, c.dst.x, c.dst.y, c.dst.cx, c.dst.cy, buffer, c.src.x, c.src.y, SRCCOPY);
}

void Stretch(HDC windowDC, HDC buffer, const FaceCopy& c) {
    StretchBlt(windowDC, c.dst.x, c.dst.y, c.dst.cx, c.dst.cy, buffer, c.src.x, c.src.y, c.src.cx, c.src.cy,
               SRCCOPY);
}

void DrawFaceText(HDC windowDC, const FaceState& s) {
    HDC dc = s.textDC ? s.textDC : windowDC;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, s.textColor);
    RECT r = FaceTextRect(MetricsOf(s), s.iconWidth);
    DrawTextA(dc, s.text.c_str(), -1, &r, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
}

void PaintMiddle(HDC windowDC, HDC buffer, const FaceState& s) {
    FaceMetrics m = MetricsOf(s);
    if (s.comboStyle == ccsDropDownList) {
        Stretch(windowDC, buffer, Middle(m));
        DrawFaceText(windowDC, s);
    } else {
        Stretch(windowDC, buffer, TopBand(m));
        Stretch(windowDC, buffer, BottomBand(m));
    }
}

} // namespace

int EditSourceRow(const FaceState& s) {
    // Two thirds of the whole strip, not 2 * FrameHeight: the component has always cut the
    // disabled frame there, and a strip that is not a multiple of 3 rows must go on showing
    // the rows it showed. The two differ for such strips (83 rows: 55, against 2 * 27 = 54).
    if (s.availability == Availability::Disabled) return (s.edit.height * 2) / 3;
    return s.editState == edsActive ? FrameHeight(s.edit.height) : 0;
}

int ButtonSourceRow(const FaceState& s) {
    int frame = ButtonFrameHeight(s.button.height);
    if (s.list == ListState::DroppedDown) return 2 * frame;
    if (s.availability == Availability::Disabled) return 3 * frame;
    return s.buttonState == btsHot ? frame : 0;
}

FaceMetrics MetricsOf(const FaceState& s) {
    return {s.edit.width, FrameHeight(s.edit.height), s.button.width, s.marginX, s.marginY, s.width,
            s.height};
}

void PaintFace(HDC windowDC, const FaceState& s) {
    const FaceMetrics m = MetricsOf(s);
    const int editRow = EditSourceRow(s);
    const int bufferWidth = BufferWidth(m);
    FaceBuffer buffer(windowDC, bufferWidth, m.frameHeight, s.backColor);

    RECT all{0, 0, bufferWidth, m.frameHeight};
    FillRect(buffer.dc, &all, buffer.brush);
    GdiAlphaBlend(buffer.dc, 0, 0, s.edit.width, m.frameHeight, s.edit.dc, 0, editRow, s.edit.width,
                  m.frameHeight, kFrameBlend);
    // The button frame keeps its own height: a shorter one leaves the back colour
    // below it, a taller one is cut at the buffer's bottom.
    const int buttonFrame = ButtonFrameHeight(s.button.height);
    GdiAlphaBlend(buffer.dc, bufferWidth - s.button.width, 0, s.button.width, buttonFrame, s.button.dc, 0,
                  ButtonSourceRow(s), s.button.width, buttonFrame, kFrameBlend);

    Blit(windowDC, buffer.dc, LeftBand(m));
    PaintMiddle(windowDC, buffer.dc, s);
    if (s.paintIcon) s.paintIcon(windowDC);
    Blit(windowDC, buffer.dc, Button(m));
}

} // namespace plush::components
