// The demo's picture-item combo: its stored values and pictures as the form reads
// them, and scripted on the virtual screen: its list placed and sized by the rows'
// own heights, the pictures in their rows, the highlight nine-sliced to the row, a pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/graphics/TIcon.h"
#include "platform/vcl/streaming/FormWriter.h"
#include "platform/win32/Gdi.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

struct StoredItem {
    const char* text;
    int height;
    int pictureSize; // 0: none
};

const StoredItem kItems[] = {
    {"PlushItem 1", 20, 0},  {"PlushItem 2", 38, 32}, {"PlushItem 3", 20, 0},
    {"PlushItem 4", 22, 16}, {"PlushItem 5", 20, 0},  {"Big", 70, 64},
};

TEST_F(DemoForm, PictureComboHoldsItsStoredValues) {
    TPlushIComboBox* c = Form()->PlushIComboBox1;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name(), "PlushIComboBox1");
    EXPECT_EQ(c->Left(), 224);
    EXPECT_EQ(c->Top(), 96);
    EXPECT_EQ(c->Width(), 137);
    EXPECT_EQ(c->Height(), 27);
    EXPECT_EQ(c->TabOrder(), 2);
    EXPECT_EQ(c->ComboStyle(), ccsDropDownList);
    EXPECT_EQ(c->Color(), clWindow);
    EXPECT_EQ(c->Prototype(), Form()->PlushComboBox1);
    EXPECT_EQ(c->ItemIndex(), 2);
    EXPECT_EQ(c->Text(), "PlushItem 3");

    // No skins of its own: the prototype's are measured.
    EXPECT_EQ(c->ItemBitmap()->Width(), 0);
    EXPECT_EQ(c->EditBitmap()->Width(), 0);
    EXPECT_EQ(c->FrameHeight(), 27);
    EXPECT_EQ(c->ButtonWidth(), 24);

    EXPECT_EQ(c->ItemMargin(), 3);
    EXPECT_EQ(c->ListColor1(), 0xFFFFFF);
    EXPECT_EQ(c->ListColor2(), 16051423);
    EXPECT_EQ(c->BackColor(), clBtnFace);
    EXPECT_EQ(c->EditMargin()->CX(), 14);
    EXPECT_EQ(c->EditMargin()->CY(), 6);
    EXPECT_EQ(c->ListWidth(), -20);
    EXPECT_EQ(c->ListPoint()->X(), 12);
    EXPECT_EQ(c->ListPoint()->Y(), -3);
    EXPECT_EQ(c->DropDownCount(), 8);
    EXPECT_FALSE(c->ParentFont());
    EXPECT_EQ(c->Font()->Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(c->Font()->Color(), 4797223);
    EXPECT_EQ(c->Font()->Height(), -12);
    EXPECT_EQ(c->Font()->Name(), "Segoe UI");

    ASSERT_EQ(c->PlushItems()->Count(), 6);
    ASSERT_EQ(c->Items()->Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const StoredItem& k = kItems[i];
        SCOPED_TRACE(k.text);
        const TCPlushItem* item = c->PlushItems()->GetItem(i);
        EXPECT_EQ(item->Text(), k.text);
        EXPECT_EQ(c->Items()->Strings(i), k.text);
        EXPECT_EQ(item->Height(), k.height);
        TGraphic* graphic = item->Picture()->Graphic();
        if (!k.pictureSize) {
            EXPECT_EQ(graphic, nullptr);
            continue;
        }
        // Read through the picture as an icon of one 32-bit image.
        ASSERT_NE(dynamic_cast<TIcon*>(graphic), nullptr);
        EXPECT_EQ(item->Picture()->Width(), k.pictureSize);
        EXPECT_EQ(item->Picture()->Height(), k.pictureSize);
        EXPECT_EQ(k.height, k.pictureSize + 6) << "3 pixels above and below the picture";
    }
}

// Written back, the combo stores what its description holds: the items with their texts,
// heights other than 20 and pictures by reference, then the strings.
TEST_F(DemoForm, PictureComboWritesItsItemsBackAsStored) {
    const std::string text = WriteFormText(Form());
    const size_t begin = text.find("object PlushIComboBox1: TPlushIComboBox");
    ASSERT_NE(begin, std::string::npos) << text;
    const std::string combo = text.substr(begin, text.find("\n  end\n", begin) - begin);
    const std::string items = "    PlushItems = <\n"
                              "      item\n        Text = 'PlushItem 1'\n      end\n"
                              "      item\n        Picture.File = 'pictures/folder.ico'\n"
                              "        Text = 'PlushItem 2'\n        Height = 38\n      end\n"
                              "      item\n        Text = 'PlushItem 3'\n      end\n"
                              "      item\n        Picture.File = 'pictures/books.ico'\n"
                              "        Text = 'PlushItem 4'\n        Height = 22\n      end\n"
                              "      item\n        Text = 'PlushItem 5'\n      end\n"
                              "      item\n        Picture.File = 'pictures/computer.ico'\n"
                              "        Text = 'Big'\n        Height = 70\n      end>\n";
    EXPECT_NE(combo.find(items), std::string::npos) << combo;
    EXPECT_NE(combo.find("    Prototype = PlushComboBox1\n"), std::string::npos) << combo;
    EXPECT_NE(combo.find("    Items.Strings = (\n      'PlushItem 1'"), std::string::npos) << combo;
}

class PictureCombo : public DemoForm {
  protected:
    raster::Pixel At(const raster::Surface& shot, int clientX, int clientY) {
        const POINT o = Origin();
        return shot.Row(o.y + clientY)[o.x + clientX] & 0x00FFFFFF;
    }
    // Row `row`'s pixel (x, y) relative to its own top-left corner, inside the list's border.
    raster::Pixel RowPixel(const raster::Surface& shot, const Placed& list, int row, int x, int y) {
        int top = 0;
        for (int i = 0; i < row; ++i)
            top += kItems[i].height;
        return At(shot, list.x + 1 + x, list.y + 1 + top + y);
    }
    // The centre of row `row`'s picture, which is opaque, so the row shows it unblended.
    raster::Pixel PictureCentre(int row) {
        const auto* icon =
            dynamic_cast<TIcon*>(Form()->PlushIComboBox1->PlushItems()->GetItem(row)->Picture()->Graphic());
        const int half = kItems[row].pictureSize / 2;
        EXPECT_EQ(icon->Image().At(half, half) >> 24, 0xFFu);
        return icon->Image().At(half, half) & 0x00FFFFFF;
    }

    static constexpr int kRowWidth = 115; // the list is 117 wide with its 1-pixel border
};

constexpr raster::Pixel kEven = 0xDFECF4; // ListColor2 16051423, as red, green, blue
constexpr raster::Pixel kOdd = 0xFFFFFF;  // ListColor1, the default

TEST_F(PictureCombo, OpensWithItsRowsAtTheirHeightsAndPicksOne) {
    TPlushIComboBox* c = Form()->PlushIComboBox1;
    const raster::Surface closed = Shot("0-closed");

    // The button is the face's right 24 columns: 349 is on it.
    Run("move 349 109\nclick 349 109");
    ASSERT_TRUE(c->DroppedDown());
    ASSERT_NE(c->ListWindow(), nullptr);
    // 12 right of and 3 above (224, 123), 20 narrower than the combo, 190 of rows and the border.
    const Placed list{236, 120, 117, 192};
    EXPECT_EQ(PlacedFrom(c->ListWindow(), Origin()), list);

    const raster::Surface open = Shot("1-open");
    // Each row's far right, where no text reaches: the list colours, and the highlighted
    // "PlushItem 3" cut from the item skin (its right cap shows skin column 15).
    const raster::Pixel rightCap = OpaqueSkinPixel("item.bmp", 15, 10);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(kItems[row].text);
        const raster::Pixel expected = row == 2 ? rightCap : row % 2 ? kOdd : kEven;
        EXPECT_EQ(RowPixel(open, list, row, kRowWidth - 2, 10), expected);
        EXPECT_EQ(RowPixel(open, list, row, kRowWidth - 2, kItems[row].height - 1),
                  row == 2 ? OpaqueSkinPixel("item.bmp", 15, 19) : expected)
            << "the row's last line";
        if (kItems[row].pictureSize) {
            const int centre = 3 + kItems[row].pictureSize / 2;
            EXPECT_EQ(RowPixel(open, list, row, centre, centre), PictureCentre(row))
                << "the picture's centre";
            EXPECT_EQ(RowPixel(open, list, row, 2, centre), expected) << "left of the picture";
            EXPECT_EQ(RowPixel(open, list, row, centre, 2), expected) << "above the picture";
        }
    }
    EXPECT_EQ(At(open, list.x + 5, list.y + list.cy - 1), At(open, list.x + 5, list.y))
        << "the bottom border";

    // Hovering "Big" nine-slices the skin over its 70 rows: corners as they are, edges stretched.
    Run("move 300 275");
    const raster::Surface hot = Shot("2-big-hot");
    const int bigRow = 5, right = kRowWidth - 2;
    struct Sample {
        int y, skinRow;
    } samples[] = {{0, 0}, {2, 2}, {10, 4}, {35, 10}, {67, 17}, {69, 19}};
    for (auto [y, skinRow] : samples)
        EXPECT_EQ(RowPixel(hot, list, bigRow, right, y), OpaqueSkinPixel("item.bmp", 15, skinRow))
            << "row " << y;
    EXPECT_EQ(RowPixel(hot, list, bigRow, 3 + 32, 3 + 32), PictureCentre(bigRow))
        << "the picture over the skin";
    EXPECT_EQ(RowPixel(hot, list, 2, right, 10), kEven) << "PlushItem 3 is plain again";

    Run("move 300 210\nclick 300 210"); // "PlushItem 4", rows 78 to 99 of the list
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), 3);
    EXPECT_EQ(c->Text(), "PlushItem 4");
    const raster::Surface chosen = Shot("3-chosen");
    int changed = 0;
    for (int y = c->Top() + 6; y < c->Top() + 21; ++y)
        for (int x = c->Left() + 14; x < c->Left() + c->Width() - 24; ++x)
            changed += At(closed, x, y) != At(chosen, x, y);
    EXPECT_GT(changed, 20) << "the face shows the chosen text";
}

} // namespace
} // namespace plush::e2e::test
