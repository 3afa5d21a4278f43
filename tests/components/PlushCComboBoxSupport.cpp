// The colour combo tests' fixture.
#include "tests/components/PlushCComboBoxSupport.h"

namespace plush::components::test {

// Puts each combo on the fixture's form before setting its bounds, style and skins, and reads a
// list back by name. m_colorCount moves every new control 35 pixels down, so the second one's top
// is 45.
TExposedColor* PlushColorTest::MakeColor(EComboStyle style) {
    auto* c = new TExposedColor(Form());
    c->SetParent(Form());
    c->SetBounds(10, 10 + 35 * m_colorCount++, 145, 27);
    c->SetComboStyle(style);
    c->EditBitmap()->Assign(&m_edit);
    c->ButtonBitmap()->Assign(&m_button);
    FillRowSkin(*c->ItemBitmap(), 17, 20);
    c->SetItemMargin(3);
    c->EditMargin()->SetCXCY(14, 6);
    return c;
}

std::vector<std::string> PlushColorTest::Names(TPlushCComboBox* c) {
    std::vector<std::string> names;
    for (int i = 0, n = c->Items()->Count(); i < n; ++i)
        names.push_back(c->ColorNames(i));
    return names;
}

// Pixel (2, 5) becomes 0xFF122533, so a wrong column or row shows in the value.
void FillRowSkin(TBitmap& bitmap, int width, int height) {
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.ScanLine(y)[x] =
                0xFF000000u | static_cast<Px>(0x10 + x) << 16 | static_cast<Px>(0x20 + y) << 8 | 0x33u;
}

} // namespace plush::components::test
