// Sequences of drawing calls with extents and coordinates anywhere in the int
// range: copies, stretches in every mode, blends, fills, outlines, lines with
// wide pens, focus rectangles, text (with advance arrays), regions, clipping and origins, on a small
// memory DC and on a DC that draws into a window-like surface. On the surface,
// no pixel may change outside the DC's visible region or outside the damage the
// calls reported.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SurfaceDC.h"

namespace {

using plush::raster::Rect;
using plush::raster::Region;
using plush::raster::Surface;

// Turns fuzzer bytes into drawing calls on two DCs and aborts when one on the window surface
// changes a pixel it should not. Input decodes the bytes, OneCall spends some of them on one
// operation, and the entry point builds the surfaces, loops over the calls and compares pixels
// after each window call. Clipping, origins, modes and fonts stay in a DC from one call to the
// next, so later calls run under what earlier ones set.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    // Yields 0 past the end, so a call begun on the last bytes can still fill its remaining
    // arguments.
    std::uint32_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Mostly small coordinates near the surfaces, sometimes the int range's edges.
    int Coordinate() {
        const std::uint32_t kind = Byte();
        // Kinds 0 to 159 give -100 to 155, which straddles both small surfaces. Exhausted input
        // lands here too and gives -100.
        if (kind < 160) return static_cast<int>(Byte()) - 100;
        if (kind < 200) return static_cast<int>((Byte() << 8) | Byte()) - 32768;
        static const int edges[] = {INT_MIN,    INT_MAX, INT_MIN + 1, INT_MAX - 1,
                                    -(1 << 29), 1 << 29, -(1 << 30),  1 << 30};
        // Kinds 200 to 239 pick each of the eight edges equally often: 200 % 8 is 0, which is
        // INT_MIN.
        if (kind < 240) return edges[kind % 8];
        // Byte returns an unsigned value, so the shift by 24 cannot overflow a signed int.
        return static_cast<int>((Byte() << 24) | (Byte() << 16) | (Byte() << 8) | Byte());
    }
    // Braced initialisers run left to right, so the bytes fill left, top, right and bottom in that
    // order. The edges are not sorted, so inverted and empty rectangles occur.
    RECT Rectangle() { return RECT{Coordinate(), Coordinate(), Coordinate(), Coordinate()}; }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

struct Target {
    Surface* surface;
    HDC dc;
};

void OneCall(Input& in, HDC dc, HDC source) {
    static const char* const texts[] = {"", "A", "Item 2", "Long-long item 3 with words",
                                        "\xC3\xA9t\xC3\xA9\t&x"};
    const char* text = texts[in.Byte() % 5];
    switch (in.Byte() % 24) {
    case 0: {
        static const DWORD rops[] = {SRCCOPY,   SRCPAINT,  SRCAND,    SRCINVERT,
                                     DSTINVERT, BLACKNESS, WHITENESS, PATCOPY};
        BitBlt(dc, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(), source,
               in.Coordinate(), in.Coordinate(), rops[in.Byte() % 8]);
        break;
    }
    case 1:
        SetStretchBltMode(dc, static_cast<int>(in.Byte() % 5));
        StretchBlt(dc, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(), source,
                   in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(), SRCCOPY);
        break;
    case 2: {
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(in.Byte()),
                                  static_cast<BYTE>(in.Byte() & 1 ? AC_SRC_ALPHA : 0)};
        GdiAlphaBlend(dc, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(), source,
                      in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(), blend);
        break;
    }
    case 3: {
        const RECT r = in.Rectangle();
        HBRUSH brush = CreateSolidBrush(RGB(in.Byte(), in.Byte(), in.Byte()));
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        break;
    }
    case 4: {
        const RECT r = in.Rectangle();
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        break;
    }
    case 5: {
        const RECT r = in.Rectangle();
        InvertRect(dc, &r);
        break;
    }
    case 6: {
        const RECT r = in.Rectangle();
        DrawFocusRect(dc, &r);
        break;
    }
    case 7: {
        HPEN pen = CreatePen(static_cast<int>(in.Byte() % 6), static_cast<int>(in.Byte() % 40),
                             RGB(in.Byte(), 0, 0));
        HGDIOBJ old = SelectObject(dc, pen);
        Rectangle(dc, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        SelectObject(dc, old);
        DeleteObject(pen);
        break;
    }
    case 8: {
        const int width = in.Byte() & 1 ? static_cast<int>(in.Byte() % 64) : in.Coordinate();
        HPEN pen = CreatePen(PS_SOLID, width, RGB(0, in.Byte(), 0));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, in.Coordinate(), in.Coordinate(), nullptr);
        for (int i = static_cast<int>(in.Byte() % 4); i >= 0; --i)
            LineTo(dc, in.Coordinate(), in.Coordinate());
        SelectObject(dc, old);
        DeleteObject(pen);
        break;
    }
    case 9:
        SetPixel(dc, in.Coordinate(), in.Coordinate(), RGB(in.Byte(), in.Byte(), in.Byte()));
        break;
    case 10:
        SetBkMode(dc, in.Byte() & 1 ? TRANSPARENT : OPAQUE);
        TextOutA(dc, in.Coordinate(), in.Coordinate(), text, static_cast<int>(std::strlen(text)));
        break;
    case 11: {
        const RECT r = in.Rectangle();
        // Half the calls place each code point by an advance of their own, anywhere in the int range.
        INT advances[32];
        const bool spaced = in.Byte() & 1;
        if (spaced)
            for (INT& a : advances)
                a = in.Byte() & 1 ? static_cast<int>(in.Byte() % 48) - 8 : in.Coordinate();
        ExtTextOutA(dc, in.Coordinate(), in.Coordinate(), in.Byte() & 3, &r, text,
                    static_cast<UINT>(std::strlen(text)), spaced ? advances : nullptr);
        break;
    }
    case 12: {
        RECT r = in.Rectangle();
        // DT_MODIFYSTRING writes into the text: a buffer of the caller's, as the flag asks.
        std::string buffer(text);
        DrawTextA(dc, buffer.data(), in.Byte() & 1 ? -1 : static_cast<int>(buffer.size()), &r,
                  in.Byte() | (in.Byte() << 8) | (in.Byte() << 16));
        break;
    }
    case 13:
        SetTextAlign(dc, in.Byte() & 0x1F);
        break;
    case 14:
        IntersectClipRect(dc, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        break;
    case 15:
        ExcludeClipRect(dc, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        break;
    case 16: {
        HRGN a = CreateRectRgn(in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        HRGN b = CreateRectRgn(in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        CombineRgn(a, a, b, static_cast<int>(in.Byte() % 6));
        OffsetRgn(a, in.Coordinate(), in.Coordinate());
        SelectClipRgn(dc, in.Byte() & 1 ? a : nullptr);
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, in.Byte()));
        FillRgn(dc, a, brush);
        DeleteObject(brush);
        DeleteObject(a);
        DeleteObject(b);
        break;
    }
    case 17:
        SetViewportOrgEx(dc, in.Coordinate(), in.Coordinate(), nullptr);
        break;
    case 18:
        SetWindowOrgEx(dc, in.Coordinate(), in.Coordinate(), nullptr);
        break;
    case 19:
        OffsetViewportOrgEx(dc, in.Coordinate(), in.Coordinate(), nullptr);
        break;
    case 20:
        if (in.Byte() & 1)
            SaveDC(dc);
        else
            RestoreDC(dc, -1);
        break;
    case 21:
        PatBlt(dc, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
               in.Byte() & 1 ? PATCOPY : DSTINVERT);
        break;
    case 22: {
        SIZE size{};
        GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
        RECT box{};
        GetClipBox(dc, &box);
        break;
    }
    default: {
        HFONT font = CreateFontA(in.Coordinate() % 200, 0, 0, 0, static_cast<int>(in.Byte()) * 4,
                                 in.Byte() & 1, in.Byte() & 1, in.Byte() & 1, 0, 0, 0, 0, 0,
                                 in.Byte() & 1 ? "Segoe UI" : "MS Sans Serif");
        DeleteObject(SelectObject(dc, font));
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer keeps an input out of its corpus when the target returns -1.
    if (size > 2048) return -1;
    Input in(data, size);

    // A source bitmap with a pattern, partly transparent.
    HDC source = CreateCompatibleDC(nullptr);
    HBITMAP sourceBitmap = CreateCompatibleBitmap(nullptr, 13, 9);
    HGDIOBJ oldSource = SelectObject(source, sourceBitmap);
    // The last component rises by 20 a step and wraps at 256: x + y = 12 gives 240, while 13 gives
    // 260, stored as 4.
    if (Surface* s = plush::gdi::SurfaceOfDC(source))
        for (int y = 0; y < s->Height(); ++y)
            for (int x = 0; x < s->Width(); ++x)
                s->Set(x, y,
                       plush::raster::MakePixel(static_cast<std::uint8_t>(x * 19),
                                                static_cast<std::uint8_t>(y * 27), 90,
                                                static_cast<std::uint8_t>((x + y) * 20)));

    // A window-like surface, drawn through a DC with an origin and a visible region.
    Surface window(48, 40);
    // Inset from all four edges of the 48 by 40 surface, so a stray pixel on any side still lands
    // where the comparison can see it.
    Region visible(Rect{3, 2, 45, 37});
    visible.Subtract(Rect{20, 10, 30, 20}); // a child window's place
    Region damage;
    const POINT origin{static_cast<LONG>(in.Byte() % 8), static_cast<LONG>(in.Byte() % 8)};
    // The DC holds the window's address and its callback refers to damage, so both must outlive
    // it.
    HDC windowDc =
        plush::gdi::CreateSurfaceDC(&window, origin, visible, [&](const Rect& r) { damage.Union(r); });

    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP memoryBitmap = CreateCompatibleBitmap(nullptr, 40, 40);
    HGDIOBJ oldMemory = SelectObject(memory, memoryBitmap);

    for (int calls = 0; calls < 48 && !in.Empty(); ++calls) {
        const bool onWindow = in.Byte() & 1;
        // Copied before each call, so a difference found below belongs to that call alone; damage
        // is cleared for the same reason.
        const Surface before = window;
        damage.Clear();
        OneCall(in, onWindow ? windowDc : memory, source);
        // Calls on the memory DC have no visible region or damage to check against, so they only
        // have to return.
        if (!onWindow) continue;
        // A changed pixel must lie in both regions: one at (25, 15) falls in the child's hole and
        // aborts even if it was reported as damage. Drawing a pixel in the colour it already had
        // goes unnoticed.
        for (int y = 0; y < window.Height(); ++y)
            for (int x = 0; x < window.Width(); ++x)
                if (window.At(x, y) != before.At(x, y) && !(visible.Contains(x, y) && damage.Contains(x, y)))
                    std::abort(); // drawn outside the visible region or the damage it reported
    }

    // Each DC gets its original bitmap back before the one made here is deleted.
    SelectObject(memory, oldMemory);
    DeleteObject(memoryBitmap);
    DeleteDC(memory);
    DeleteDC(windowDc);
    SelectObject(source, oldSource);
    DeleteObject(sourceBitmap);
    DeleteDC(source);
    return 0;
}
