// The non-client area a window's styles give it: border, edges, frames,
// caption bar and scroll bars, and how DefWindowProc paints it.
#pragma once

#include "platform/win32/Window.h"

namespace plush::user {

struct FrameMetrics {
    int border = 0;  // WS_BORDER, or a dialog frame
    int edge = 0;    // WS_EX_CLIENTEDGE / WS_EX_STATICEDGE, inside the border
    int caption = 0; // caption bar height
    int vscroll = 0;
    int hscroll = 0;
};

FrameMetrics FrameMetricsFor(DWORD style, DWORD exStyle);
// The client rectangle of a window rectangle (both in the same coordinates).
RECT ClientRectFor(DWORD style, DWORD exStyle, const RECT& windowRect);

// DefWindowProc's WM_NCPAINT: draws the frame into the whole-window DC.
void PaintDefaultFrame(HWND hwnd);

} // namespace plush::user
