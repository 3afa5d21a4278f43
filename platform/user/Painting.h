// Painting internals: top-level backing surfaces, window DCs and their visible
// regions, update regions turned into WM_PAINT, and presenting dirty parts.
#pragma once

#include "platform/raster/Region.h"
#include "platform/win32/Window.h"

namespace plush::user {

enum class DCArea { Client, Window };

void CreateTopLevelSurface(HWND hwnd);
// Brings the display surface in line with the window: place, size, z-order, visibility.
void SyncTopLevelSurface(HWND hwnd, bool sized, bool raised);
void SetSurfaceTitle(HWND hwnd);

// Whether the window can show pixels now: shown, and redraw on for it and every ancestor.
bool IsDrawable(HWND hwnd);
void SetRedrawFlag(HWND hwnd, bool on);

// The part of the root's backing surface a DC of the window may draw on.
raster::Region VisibleRegion(HWND hwnd, DCArea area);
// The same into `out`, in the memory it holds.
void VisibleRegionInto(HWND hwnd, DCArea area, raster::Region& out);
HDC MakeWindowDC(HWND hwnd, DCArea area, const raster::Region* clip);
// Re-aims the window DCs still held at where their windows are now, after windows moved,
// were sized, shown, hidden or restacked, or had redraw switched.
void RefreshWindowDCs();

// The first window (parents before children) that waits for WM_PAINT, or null.
HWND NextWindowToPaint(HWND filter);
bool NeedsPaint(HWND hwnd);
// Marks only the frame for WM_NCPAINT; the client area is left as it is.
void InvalidateFrame(HWND hwnd);
// Sends WM_NCPAINT when the window's frame waits for it.
void PaintFrameNow(HWND hwnd);
// Whether the client area (not only the frame) waits for WM_PAINT.
bool NeedsClientPaint(HWND hwnd);

// Copies the dirty parts of every shown top-level surface to the display.
void PresentAll();

// Forgets the DCs of a window's tree before it goes away.
void RetireWindowDCs(HWND hwnd);
// Deletes every DC still got and not released: their GDI objects outlive the session otherwise.
void DeleteLiveDCs();

} // namespace plush::user
