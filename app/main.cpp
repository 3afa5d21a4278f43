// plushdemo, for now: the window system is not there yet, so the program draws
// a sample of the drawing services (a skinned face composed off screen and
// stretched, text with an ellipsis) into a PNG instead of opening its window.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/raster/Codecs.h"

namespace {

constexpr int kClientWidth = 377;
constexpr int kClientHeight = 137;

// A stand-in edit frame: a rounded, shaded border with premultiplied alpha.
void PaintSampleFrame(HDC dc, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            int shade = 255 - y * 3;
            SetPixel(dc, x, y, edge ? RGB(122, 138, 153) : RGB(shade, shade, 255));
        }
}

void DrawSample(HDC window) {
    RECT client{0, 0, kClientWidth, kClientHeight};
    FillRect(window, &client, GetSysColorBrush(COLOR_BTNFACE));

    HDC skinDC = CreateCompatibleDC(nullptr);
    HBITMAP skin = CreateCompatibleBitmap(window, 20, 27);
    HGDIOBJ oldSkin = SelectObject(skinDC, skin);
    PaintSampleFrame(skinDC, 20, 27);

    // Left cap copied, middle stretched, right cap copied: the way a skinned face is drawn.
    const int x = 16, y = 16, width = 145, cap = 4;
    BitBlt(window, x, y, cap, 27, skinDC, 0, 0, SRCCOPY);
    StretchBlt(window, x + cap, y, width - 2 * cap, 27, skinDC, cap, 0, 20 - 2 * cap, 27, SRCCOPY);
    BitBlt(window, x + width - cap, y, cap, 27, skinDC, 20 - cap, 0, SRCCOPY);

    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ oldFont = SelectObject(window, font);
    SetBkMode(window, TRANSPARENT);
    SetTextColor(window, GetSysColor(COLOR_WINDOWTEXT));
    RECT text{x + 6, y + 6, x + width - 6, y + 21};
    DrawTextA(window, "A face drawn by the drawing services alone", -1, &text,
              DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
    RECT note{16, 60, kClientWidth - 16, kClientHeight - 8};
    DrawTextA(window,
              "The window system, the controls and the components are not built yet; "
              "this picture shows the pixel kernels, the fonts and the drawing calls they stand on.",
              -1, &note, DT_WORDBREAK);

    SelectObject(window, oldFont);
    DeleteObject(font);
    SelectObject(skinDC, oldSkin);
    DeleteObject(skin);
    DeleteDC(skinDC);
}

} // namespace

int main(int argc, char** argv) {
    std::string output = "plushdemo.png";
    for (int i = 1; i < argc; ++i) {
        if ((!std::strcmp(argv[i], "--screenshot") || !std::strcmp(argv[i], "--clientshot")) && i + 1 < argc)
            output = argv[++i];
        else if (std::strcmp(argv[i], "--headless") != 0) {
            std::fprintf(stderr, "plushdemo: unknown argument '%s'\n", argv[i]);
            return 2;
        }
    }
    try {
        plush::raster::Surface surface(kClientWidth, kClientHeight);
        HDC window = plush::gdi::CreateSurfaceDC(&surface, {0, 0}, plush::raster::Region(surface.Bounds()), {});
        DrawSample(window);
        DeleteDC(window);
        for (int y = 0; y < surface.Height(); ++y) // window pixels are shown opaque
            for (int x = 0; x < surface.Width(); ++x) surface.Row(y)[x] |= 0xFF000000u;
        plush::raster::WriteFileBytes(output, plush::raster::EncodePng(surface));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plushdemo: %s\n", e.what());
        return 1;
    }
    std::printf("plushdemo: no window system yet; wrote a sample of the drawing services to %s\n", output.c_str());
    return 0;
}
