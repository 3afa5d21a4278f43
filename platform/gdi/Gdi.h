// The drawing calls: device contexts, GDI objects, copies, blends, fills,
// text, clipping and regions, system colours and the rectangle helpers.
#pragma once

#include "platform/win32/Gdi.h"
#include "platform/win32/Types.h"

// Device contexts.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
// The number returned names the saved state for RestoreDC; ScopedSaveDC takes 0 as a failed save
// and then restores nothing.
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int savedDC);
int GetDeviceCaps(HDC hdc, int index);
BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL GetViewportOrgEx(HDC hdc, LPPOINT point);
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous);
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL GetWindowOrgEx(HDC hdc, LPPOINT point);

// Objects.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// Makes 32-bit, uncompressed, top-down sections, so biHeight must be negative: a 100 by 50 section
// has biWidth 100 and biHeight -50. When bits is given it is set to null on failure and otherwise
// to the pixels, which the bitmap owns.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// When bits is given it must hold width × height × 4 bytes, rows following each other without
// gaps; 10 by 5 pixels need 200 bytes.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBRUSH CreateSolidBrush(COLORREF color);
// A width outside the range is clamped, not refused, while a style outside PS_SOLID to PS_NULL
// gives null.
HPEN CreatePen(int style, int width, COLORREF color);
// Unlike CreatePen, this refuses a width that is too large; a cosmetic pen must have width 1
// exactly, and a geometric width of 0 counts as 1.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                  const DWORD* styleEntries);
HFONT CreateFontIndirectA(const LOGFONTA* logFont);
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
// Keep the returned object and select it back before deleting the new one, because DeleteObject
// refuses an object that is still selected.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// Returns FALSE for unknown handles, device contexts and selected objects. A stock object gives
// TRUE but stays alive.
BOOL DeleteObject(HGDIOBJ object);
// With a null buffer the return value is the size the record needs; a buffer smaller than that
// gets nothing written and the call returns 0.
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
DWORD GetObjectType(HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
// Handles are shared between callers, and several font indexes give the same one; an index outside
// the table gives null.
HGDIOBJ GetStockObject(int index);
COLORREF SetDCBrushColor(HDC hdc, COLORREF color);
COLORREF SetDCPenColor(HDC hdc, COLORREF color);

// Copies and blends.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
int SetROP2(HDC hdc, int mix);
int GetROP2(HDC hdc);
BOOL GdiAlphaBlend(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                   int srcHeight, BLENDFUNCTION blend);
BOOL AlphaBlend(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, BLENDFUNCTION blend);

// Fills, outlines and pixels.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC hdc, const RECT* rect);
BOOL DrawFocusRect(HDC hdc, const RECT* rect);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
// The position is kept in logical coordinates; the viewport and window offsets are added when a
// line is drawn.
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
// Moves the current position to (x, y) even when the pen paints nothing. A one-pixel line leaves
// its end point out: from (0, 0) to (5, 0) it paints x 0 to 4, so joined segments do not paint the
// shared point twice.
BOOL LineTo(HDC hdc, int x, int y);
// Returns the colour without its high byte, or CLR_INVALID when the point is off the surface or
// outside the clip.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
// Reading obeys the clip too: a pixel that exists but is clipped away gives CLR_INVALID.
COLORREF GetPixel(HDC hdc, int x, int y);
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush);

// Text.
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length);
BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                 const INT* dx);
int DrawTextA(HDC hdc, LPCSTR text, int length, LPRECT rect, UINT format);
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size);
// The text is UTF-8: `fit` counts code points, and `partial` gets one extent per code point.
BOOL GetTextExtentExPointA(HDC hdc, LPCSTR text, int length, int maxExtent, INT* fit, INT* partial,
                           LPSIZE size);
// Character codes are code points.
BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, INT* widths);
BOOL GetCharABCWidthsA(HDC hdc, UINT first, UINT last, LPABC widths);
BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics);
int GetTextFaceA(HDC hdc, int size, LPSTR face);

// Clipping and regions.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int SelectClipRgn(HDC hdc, HRGN region);
int GetClipBox(HDC hdc, LPRECT rect);
// Whether any pixel of the logical rectangle lies inside the DC's clip.
BOOL RectVisible(HDC hdc, const RECT* rect);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, LPRECT rect);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN a, HRGN b);

// System colours.
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

// Rectangle helpers.
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT dst, const RECT* src);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b);
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b);
BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);

namespace plush::gdi {

// The screen's density in pixels per inch, which GetDeviceCaps answers and the stock fonts are
// sized for; the window system sets it as it takes a display (96 until then). Values outside
// 24 to 960 are taken as 96.
void SetScreenDpi(int dpi);
int ScreenDpi();

} // namespace plush::gdi
