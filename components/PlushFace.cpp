// The face painter: blend the two frames into a buffer, then copy the buffer's
// bands onto the window.
#include "components/PlushFace.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"

namespace plush::components {

namespace {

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

FaceScratch::~FaceScratch() {
    if (m_brush) DeleteObject(m_brush);
    // The buffer goes with its DC and so is not deselected first.
    if (m_dc) DeleteDC(m_dc);
    if (m_bitmap) DeleteObject(m_bitmap);
}

HDC FaceScratch::Prepare(HDC windowDC, int width, int height, COLORREF back) {
    // Handles that went with a reset of the object table are forgotten, not deleted.
    if (m_dc && GetObjectType(m_dc) != OBJ_MEMDC) m_dc = nullptr, m_bitmap = nullptr;
    if (m_bitmap && GetObjectType(m_bitmap) != OBJ_BITMAP) m_bitmap = nullptr;
    if (m_brush && GetObjectType(m_brush) != OBJ_BRUSH) m_brush = nullptr;
    if (!m_dc) m_dc = CreateCompatibleDC(nullptr);
    if (!m_dc) return nullptr;
    if (!m_bitmap || width != m_width || height != m_height) {
        // The new buffer is selected before the old one goes, which a DC holding it would refuse.
        HBITMAP bitmap = CreateCompatibleBitmap(windowDC, width, height);
        SelectObject(m_dc, bitmap);
        if (m_bitmap) DeleteObject(m_bitmap);
        m_bitmap = bitmap;
        m_width = width;
        m_height = height;
    }
    if (!m_brush || back != m_back) {
        if (m_brush) DeleteObject(m_brush);
        m_brush = CreateSolidBrush(back);
        m_back = back;
    }
    return m_dc;
}

namespace {

// The button frame over the back colour in the buffer's button columns, which hold the back
// colour already. The frame keeps its own height: a shorter one leaves the back colour below
// it, a taller one is cut at the buffer's bottom.
void ComposeButton(HDC buffer, const FaceState& s, const FaceMetrics& m) {
    const int bufferWidth = BufferWidth(m);
    const int buttonFrame = ButtonFrameHeight(s.button.height);
    GdiAlphaBlend(buffer, bufferWidth - s.button.width, 0, s.button.width, buttonFrame, s.button.dc, 0,
                  ButtonSourceRow(s), s.button.width, buttonFrame, kFrameBlend);
}

} // namespace

void PaintFace(HDC windowDC, const FaceState& s) {
    FaceScratch scratch;
    PaintFace(windowDC, s, scratch);
}

void PaintFace(HDC windowDC, const FaceState& s, FaceScratch& scratch) {
    const FaceMetrics m = MetricsOf(s);
    const int bufferWidth = BufferWidth(m);
    HDC buffer = scratch.Prepare(windowDC, bufferWidth, m.frameHeight, s.backColor);

    // One fill of the whole buffer: its rows are one run of pixels.
    RECT all{0, 0, bufferWidth, m.frameHeight};
    FillRect(buffer, &all, scratch.Brush());
    GdiAlphaBlend(buffer, 0, 0, s.edit.width, m.frameHeight, s.edit.dc, 0, EditSourceRow(s), s.edit.width,
                  m.frameHeight, kFrameBlend);
    ComposeButton(buffer, s, m);

    Blit(windowDC, buffer, LeftBand(m));
    PaintMiddle(windowDC, buffer, s);
    if (s.paintIcon) s.paintIcon(windowDC);
    Blit(windowDC, buffer, Button(m));
}

void PaintFaceButton(HDC windowDC, const FaceState& s, FaceScratch& scratch) {
    const FaceMetrics m = MetricsOf(s);
    const int bufferWidth = BufferWidth(m);
    HDC buffer = scratch.Prepare(windowDC, bufferWidth, m.frameHeight, s.backColor);
    RECT part{bufferWidth - s.button.width, 0, bufferWidth, m.frameHeight};
    FillRect(buffer, &part, scratch.Brush());
    ComposeButton(buffer, s, m);
    Blit(windowDC, buffer, Button(m));
}

} // namespace plush::components
