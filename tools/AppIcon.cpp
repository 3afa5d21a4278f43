// The application icon, 32 x 32 in the 16 standard colours: a closed combo box with its
// list dropped down beneath it, one row highlighted.
#include "tools/SkinArt.h"

namespace plush::tools {
namespace {

enum Ink : std::uint8_t { Black = 0, Navy = 4, Silver = 7, Grey = 8, Blue = 12, Aqua = 14, White = 15 };

constexpr std::array<std::uint32_t, 16> kStandardColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

class IconCanvas {
  public:
    explicit IconCanvas(int size) {
        m_image.width = m_image.height = size;
        m_image.palette = kStandardColors;
        m_image.indices.assign(static_cast<std::size_t>(size) * size, 0);
        m_image.transparent.assign(static_cast<std::size_t>(size) * size, true);
    }
    void Put(int x, int y, Ink ink) {
        if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height) return;
        const auto at = static_cast<std::size_t>(y) * m_image.width + x;
        m_image.indices[at] = ink;
        m_image.transparent[at] = false;
    }
    void Fill(int left, int top, int right, int bottom, Ink ink) { // right and bottom exclusive
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                Put(x, y, ink);
    }
    void Frame(int left, int top, int right, int bottom, Ink ink) {
        Fill(left, top, right, top + 1, ink);
        Fill(left, bottom - 1, right, bottom, ink);
        Fill(left, top, left + 1, bottom, ink);
        Fill(right - 1, top, right, bottom, ink);
    }
    IndexedImage Take() { return std::move(m_image); }

  private:
    IndexedImage m_image;
};

// The closed box: rows 2 to 11, a white field and a blue button with a white arrow,
// corners cut for the rounded look.
void DrawClosedBox(IconCanvas& c) {
    c.Fill(1, 2, 31, 12, Navy);
    for (int y : {2, 11})
        for (int x : {1, 30})
            c.Put(x, y, Grey);
    c.Fill(2, 3, 21, 11, White);
    c.Fill(22, 3, 30, 11, Blue);
    c.Fill(23, 3, 29, 5, Aqua); // the gloss
    for (int row = 0; row < 3; ++row)
        c.Fill(23 + row, 6 + row, 29 - row, 7 + row, White);
    c.Fill(4, 6, 15, 8, Black); // the chosen text
}

// The list: a grey frame, alternate rows in silver, the highlighted row in blue.
void DrawList(IconCanvas& c) {
    c.Fill(4, 13, 28, 31, Grey);
    c.Fill(5, 14, 27, 30, White);
    for (int row = 0; row < 4; ++row) {
        const int top = 14 + 4 * row;
        const bool chosen = row == 2;
        if (row % 2 == 1) c.Fill(5, top, 27, top + 4, Silver);
        if (chosen) c.Fill(5, top, 27, top + 4, Blue), c.Fill(5, top, 27, top + 1, Aqua);
        c.Fill(7, top + 2, chosen ? 21 : 15 + (row % 2) * 5, top + 3,
               chosen ? White : (row % 2 ? Black : Grey));
    }
    c.Fill(28, 14, 29, 31, Grey); // a hard shadow on the right and below
    c.Fill(5, 31, 29, 32, Grey);
}

} // namespace

IndexedImage DrawAppIcon() {
    IconCanvas canvas(32);
    DrawClosedBox(canvas);
    DrawList(canvas);
    return canvas.Take();
}

} // namespace plush::tools
