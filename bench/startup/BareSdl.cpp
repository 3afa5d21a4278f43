// The start-up anchor: the least a program does to show one frame of text through an SDL
// window's software surface. It sets SDL up as the demo's display does, finds a face through
// fontconfig, renders the glyphs of one word with FreeType, presents the frame, shows the
// window and exits at once, at the point the demo exits with --exit-after-first-frame.
#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string MatchFile(const char* family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

// Coverage of one glyph blended in black onto XRGB pixels.
void DrawGlyph(const FT_Bitmap& bitmap, int left, int top, SDL_Surface* surface) {
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const int py = top + static_cast<int>(y);
        if (py < 0 || py >= surface->h) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + py * surface->pitch);
        for (unsigned x = 0; x < bitmap.width; ++x) {
            const int px = left + static_cast<int>(x);
            if (px < 0 || px >= surface->w) continue;
            const Uint32 a = bitmap.buffer[y * static_cast<unsigned>(bitmap.pitch) + x];
            const Uint32 keep = 255 - a;
            const Uint32 p = row[px];
            row[px] = ((((p >> 16) & 0xFF) * keep / 255) << 16) | ((((p >> 8) & 0xFF) * keep / 255) << 8) |
                      ((p & 0xFF) * keep / 255);
        }
    }
}

} // namespace

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 400, 300,
                                          SDL_WINDOW_HIDDEN);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->format->BytesPerPixel != 4) {
        std::fprintf(stderr, "bare_sdl: no 32-bit window surface: %s\n", SDL_GetError());
        return 1;
    }
    FcInit();
    const std::string file = MatchFile("DejaVu Sans:size=8");
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (file.empty() || FT_Init_FreeType(&library) != 0 ||
        FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "bare_sdl: no face for DejaVu Sans (fonts-dejavu-core)\n");
        return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, 11);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 240, 240, 240));
    int penX = 10;
    for (const char* c = "Plush!"; *c; ++c) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(*c), FT_LOAD_RENDER) != 0) continue;
        DrawGlyph(face->glyph->bitmap, penX + face->glyph->bitmap_left, 20 - face->glyph->bitmap_top,
                  surface);
        penX += static_cast<int>(face->glyph->advance.x >> 6);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    SDL_ShowWindow(window);
    std::fflush(nullptr);
    std::_Exit(0);
}
