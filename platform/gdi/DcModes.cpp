// The DC's modes and colours, and its viewport and window origins.
#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"

using namespace plush::gdi;

namespace {

// Reads and changes a DC's modes, colours and origins. They live in its DcAttributes, so SaveDC
// and RestoreDC cover them too. The mode and colour setters return the old value through Exchange,
// or a failure value when the handle is bad. The origin calls share SetPoint and GetPoint, which
// take a member pointer to choose between viewport and window origin.
template <class T, class V> T Exchange(T& slot, V value) {
    T old = slot;
    slot = static_cast<T>(value);
    return old;
}

// The old origin is written to previous, which may be null, before the new one replaces it.
BOOL SetPoint(HDC hdc, POINT DcAttributes::*member, POINT value, LPPOINT previous) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->attr.*member;
    // Origins are held in the range of every other coordinate, so sums with them cannot overflow.
    dc->attr.*member = {Saturate(value.x), Saturate(value.y)};
    dc->InvalidateClip();
    return TRUE;
}

BOOL GetPoint(HDC hdc, POINT DcAttributes::*member, LPPOINT point) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc || !point) return FALSE;
    *point = dc->attr.*member;
    return TRUE;
}

} // namespace

int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = FindDc(hdc);
    // Neither valid mode is 0, so a result of 0 can only mean failure.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return Exchange(dc->attr.bkMode, mode);
}

int GetBkMode(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->attr.bkMode : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = FindDc(hdc);
    // Keeps the three colour bytes only: 0x02112233 is stored as 0x00112233. A stored colour can
    // therefore never equal CLR_INVALID.
    return dc ? Exchange(dc->attr.bkColor, color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetBkColor(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->attr.bkColor : CLR_INVALID;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? Exchange(dc->attr.textColor, color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetTextColor(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->attr.textColor : CLR_INVALID;
}

UINT SetTextAlign(HDC hdc, UINT align) {
    DeviceContext* dc = FindDc(hdc);
    // The flags are stored unchecked, so whatever reads them has to cope with any combination.
    return dc ? Exchange(dc->attr.textAlign, align) : GDI_ERROR;
}

UINT GetTextAlign(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->attr.textAlign : GDI_ERROR;
}

int SetStretchBltMode(HDC hdc, int mode) {
    DeviceContext* dc = FindDc(hdc);
    // The four modes are numbered consecutively from 1, so a range check is enough and 0 is left
    // to report failure.
    if (!dc || mode < BLACKONWHITE || mode > HALFTONE) return 0;
    return Exchange(dc->attr.stretchMode, mode);
}

int GetStretchBltMode(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->attr.stretchMode : 0;
}

int SetROP2(HDC hdc, int mix) {
    DeviceContext* dc = FindDc(hdc);
    // The mixes run from R2_BLACK, 1, to R2_WHITE, 16, which again leaves 0 for failure.
    if (!dc || mix < R2_BLACK || mix > R2_WHITE) return 0;
    return Exchange(dc->attr.rop2, mix);
}

int GetROP2(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->attr.rop2 : 0;
}

// Changes only the stored colour; the selected brush stays as it is.
COLORREF SetDCBrushColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? Exchange(dc->attr.dcBrushColor, color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF SetDCPenColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? Exchange(dc->attr.dcPenColor, color & 0xFFFFFF) : CLR_INVALID;
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
    return SetPoint(hdc, &DcAttributes::viewportOrg, {x, y}, previous);
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT point) {
    return GetPoint(hdc, &DcAttributes::viewportOrg, point);
}

BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return FALSE;
    POINT p = dc->attr.viewportOrg;
    // Added in 64 bits because an origin at the limit of 2^29 plus a large dx would overflow an
    // int. An origin of 10 moved by -25 becomes -15.
    return SetPoint(hdc, &DcAttributes::viewportOrg, {Saturate(1ll * p.x + dx), Saturate(1ll * p.y + dy)},
                    previous);
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
    // The window origin is subtracted when mapping: with x at 10 and the viewport origin at 0,
    // logical 10 lands on device 0.
    return SetPoint(hdc, &DcAttributes::windowOrg, {x, y}, previous);
}

BOOL GetWindowOrgEx(HDC hdc, LPPOINT point) {
    return GetPoint(hdc, &DcAttributes::windowOrg, point);
}
