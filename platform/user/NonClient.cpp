// Frame sizes by style and the default frame drawing. Frame and caption use
// the system colours, so a headless screenshot shows a plain, clean window.
#include "platform/user/NonClient.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

FrameMetrics FrameMetricsFor(DWORD style, DWORD exStyle) {
    FrameMetrics m;
    // A sizing frame and a dialog frame are the same width; both, the caption, the sunken
    // edge and the scroll bars grow with the screen's density, hairlines do not.
    if ((style & WS_THICKFRAME) || (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        m.border = GetSystemMetrics(SM_CXFRAME);
    else if (style & WS_BORDER)
        m.border = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE)
        m.edge = GetSystemMetrics(SM_CXEDGE);
    else if (exStyle & WS_EX_STATICEDGE)
        m.edge = 1;
    if ((style & WS_CAPTION) == WS_CAPTION) m.caption = GetSystemMetrics(SM_CYCAPTION);
    if (style & WS_VSCROLL) m.vscroll = GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) m.hscroll = GetSystemMetrics(SM_CYHSCROLL);
    return m;
}

RECT ClientRectFor(DWORD style, DWORD exStyle, const RECT& windowRect) {
    FrameMetrics m = FrameMetricsFor(style, exStyle);
    int inset = m.border + m.edge;
    // With border 3, caption 23 and no edge or bars, a window of 0, 0, 200, 100 gets the client 3,
    // 26, 197, 97.
    RECT r{windowRect.left + inset, windowRect.top + inset + m.caption, windowRect.right - inset - m.vscroll,
           windowRect.bottom - inset - m.hscroll};
    // A window smaller than its frame gets an empty client, never an inverted one: at width 4 with
    // border 3, right would be 1 and is raised to left, 3.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

namespace {

void Fill(HDC dc, int l, int t, int r, int b, int color) {
    RECT rc{l, t, r, b};
    if (rc.right > rc.left && rc.bottom > rc.top) FillRect(dc, &rc, GetSysColorBrush(color));
}

// Two-pixel ring pairs: top/left colour, bottom/right colour.
void Ring(HDC dc, RECT r, int topLeft, int bottomRight) {
    // The top and left strips stop one pixel short, so the top right and bottom left corners take
    // the bottom/right colour.
    Fill(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
    Fill(dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, topLeft);
    Fill(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
    Fill(dc, r.left, r.bottom - 1, r.right - 1, r.bottom, bottomRight);
}

RECT Shrink(RECT r, int n) {
    return {r.left + n, r.top + n, r.right - n, r.bottom - n};
}

void PaintBorder(HDC dc, RECT& r, const FrameMetrics& m, DWORD style) {
    if (m.border == 1) {
        Ring(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    } else if (m.border > 1) {
        // Light and shadow outside, the face filling whatever width the density gives.
        Ring(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
        Ring(dc, Shrink(r, 1), COLOR_3DHILIGHT, COLOR_3DSHADOW);
        for (int i = 2; i < m.border; ++i)
            Ring(dc, Shrink(r, i), COLOR_3DFACE, COLOR_3DFACE);
    }
    (void)style;
    r = Shrink(r, m.border);
}

void PaintCaption(HWND hwnd, HDC dc, RECT& r, int height) {
    RECT bar{r.left, r.top, r.right, r.top + height};
    bool active = GetActiveWindow() == hwnd;
    FillRect(dc, &bar, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    char title[256];
    int n = GetWindowTextA(hwnd, title, sizeof title);
    if (n > 0) {
        HFONT font = CreateFontA(-MulDiv(12, GetDeviceCaps(dc, LOGPIXELSY), 96), 0, 0, 0, FW_BOLD, 0, 0, 0,
                                 DEFAULT_CHARSET, 0, 0, 0, 0, "Segoe UI");
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
        RECT text{bar.left + MulDiv(6, dpi, 96), bar.top, bar.right - MulDiv(4, dpi, 96), bar.bottom};
        DrawTextA(dc, title, n, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        SelectObject(dc, old);
        DeleteObject(font);
    }
    r.top += height;
}

void PaintEdge(HDC dc, RECT& r, int edge) {
    if (edge == 1) {
        Ring(dc, r, COLOR_3DSHADOW, COLOR_3DHILIGHT);
    } else if (edge > 1) {
        // The outer half shadow over highlight, the inner half dark shadow over light.
        for (int i = 0; i < edge; ++i) {
            const bool outer = i < edge / 2;
            Ring(dc, Shrink(r, i), outer ? COLOR_3DSHADOW : COLOR_3DDKSHADOW,
                 outer ? COLOR_3DHILIGHT : COLOR_3DLIGHT);
        }
    }
    r = Shrink(r, edge);
}

void PaintScrollAreas(HWND hwnd, HDC dc, const RECT& r, const FrameMetrics& m) {
    if (m.vscroll) PaintScrollBar(hwnd, dc, SB_VERT);
    if (m.hscroll) PaintScrollBar(hwnd, dc, SB_HORZ);
    // Where both bars are present they leave a corner that belongs to neither, filled here with
    // the face colour.
    if (m.vscroll && m.hscroll)
        Fill(dc, r.right - m.vscroll, r.bottom - m.hscroll, r.right, r.bottom, COLOR_3DFACE);
}

} // namespace

void PaintDefaultFrame(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    FrameMetrics m = FrameMetricsFor(w->style, w->exStyle);
    // A window without any frame part returns before a DC is made for it.
    if (!m.border && !m.edge && !m.caption && !m.vscroll && !m.hscroll) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    // The window DC has its origin at the window's own top left corner, so the rectangle starts at
    // 0, 0 wherever the window lies.
    RECT r{0, 0, w->Width(), w->Height()};
    PaintBorder(dc, r, m, w->style);
    if (m.caption) PaintCaption(hwnd, dc, r, m.caption);
    PaintEdge(dc, r, m.edge);
    PaintScrollAreas(hwnd, dc, r, m);
    ReleaseDC(hwnd, dc);
}

} // namespace plush::user
