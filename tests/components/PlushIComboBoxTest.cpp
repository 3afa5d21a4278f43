// TPlushIComboBox and its collection: items named by position, the combo's strings
// rebuilt from the items on every change (once per bracket, selection kept), copying a
// collection, rows measured by the collection, the list's height, and the rows painted
// with the nine-sliced highlight, the picture and the text past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "components/PlushIComboBox.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/core/UpdateGuard.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "platform/win32/Controls.h"
#include "tests/components/PlushControlSupport.h"
#include "tests/components/RowSupport.h"
#include "tests/support/AllocationCount.h"

namespace plush::components::test {
namespace {

// Counts the rebuilds (each switches redrawing off once) and records every measure answer.
class TExposedPicture : public TPlushIComboBox {
  public:
    using TPlushIComboBox::DrawPlushItem;
    using TPlushIComboBox::GetListHeight;
    using TPlushIComboBox::Loaded;
    using TPlushIComboBox::MeasurePlushItem;
    using TPlushIComboBox::TPlushIComboBox;

    struct Measured {
        int itemID;
        int height;
    };
    int Rebuilds = 0;
    int FacePaints = 0;
    std::vector<Measured> Answers;

    void Dispatch(void* Message) override {
        const auto& m = *static_cast<TMessage*>(Message);
        if (m.Msg == WM_SETREDRAW && m.WParam == 0) ++Rebuilds;
        TPlushIComboBox::Dispatch(Message);
    }

    void MeasurePlushItem(TMessage& Message) override {
        TPlushIComboBox::MeasurePlushItem(Message);
        const auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
        Answers.push_back({static_cast<int>(measure.itemID), static_cast<int>(measure.itemHeight)});
    }

  protected:
    bool PaintIcon(HDC) override { // runs once in every face paint
        ++FacePaints;
        return false;
    }
};

// A picture of one opaque colour, copied as it is when drawn.
constexpr Px kPicturePixel = 0xFF2080C0;

void FillPicture(TPicture& picture, int width, int height) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.ScanLine(y)[x] = kPicturePixel;
    picture.SetGraphic(&bitmap);
}

class PlushPictureCombo : public PlushControlTest {
  protected:
    // A combo on the form with a 17 x `skinHeight` item skin, margin 3 and `heights.size()` items.
    TExposedPicture* MakePicture(const std::vector<int>& heights = {}, int skinHeight = 24) {
        auto* c = new TExposedPicture(Form());
        c->SetParent(Form());
        c->SetBounds(10, 10 + 35 * m_count++, 145, 21);
        c->EditBitmap()->Assign(&m_edit);
        c->ButtonBitmap()->Assign(&m_button);
        FillItemSkin(*c->ItemBitmap(), 17, skinHeight);
        c->SetItemMargin(3);
        {
            TUpdateGuard guard(*c->PlushItems());
            for (int h : heights)
                Add(c)->SetHeight(h);
        }
        c->Rebuilds = 0;
        c->Answers.clear();
        return c;
    }

    static TCPlushItem* Add(TExposedPicture* c) { return static_cast<TCPlushItem*>(c->PlushItems()->Add()); }
    static TCPlushItem* Item(TExposedPicture* c, int i) { return c->PlushItems()->GetItem(i); }

    static std::vector<std::string> Strings(TExposedPicture* c) {
        std::vector<std::string> s;
        for (int i = 0; i < c->Items()->Count(); ++i)
            s.push_back(c->Items()->Strings(i));
        return s;
    }

    static int Measure(TExposedPicture* c, int itemID) {
        MEASUREITEMSTRUCT measure{};
        measure.itemID = static_cast<UINT>(itemID);
        measure.itemHeight = 99;
        TMessage m{};
        m.LParam = reinterpret_cast<LPARAM>(&measure);
        c->MeasurePlushItem(m);
        EXPECT_EQ(m.Result, 1);
        return static_cast<int>(measure.itemHeight);
    }

    // Draws one request onto the canvas; answers what the painter returned.

    int m_count = 0;
};

TEST_F(PlushPictureCombo, NewItemsAreNamedByTheirPosition) {
    auto* c = MakePicture();
    for (int i = 0; i < 5; ++i)
        Add(c);
    EXPECT_EQ(Item(c, 0)->Text(), "PlushItem 1");
    EXPECT_EQ(Item(c, 4)->Text(), "PlushItem 5");
    // Not a running count: with the first of three gone, the next new one is the third again.
    c->PlushItems()->Delete(4);
    c->PlushItems()->Delete(3);
    c->PlushItems()->Delete(0);
    EXPECT_EQ(Add(c)->Text(), "PlushItem 3");
    EXPECT_EQ(Strings(c), (std::vector<std::string>{"PlushItem 2", "PlushItem 3", "PlushItem 3"}));
}

// A long list's rows mostly have no picture: an item is one allocation, its picture made only
// when asked for, and a row without one paints without making it.
TEST_F(PlushPictureCombo, AnItemWithoutAPictureIsOneAllocation) {
    auto* c = MakePicture();
    constexpr int kItems = 1000;
    {
        TUpdateGuard guard(*c->PlushItems());
        for (int i = 0; i < kItems; ++i)
            Add(c); // named "PlushItem 1" ... "PlushItem 1000", short enough to need no memory
        const long before = plush::test::AllocationsSoFar();
        for (int i = 0; i < kItems; ++i)
            Add(c);
        // The item, and now and then the collection's list growing.
        EXPECT_LT(plush::test::AllocationsSoFar() - before, kItems + kItems / 4);
    }
    EXPECT_FALSE(Item(c, 0)->HasGraphic());
    EXPECT_EQ(Item(c, 0)->Picture()->Graphic(), nullptr) << "made on first use, empty";
}

// From the 100 000th item on, the default name ("PlushItem 100000") is too long to be held
// without memory: it is made only when read, so adding such an item is still one allocation.
// Read, copied or replaced, the name is what it was.
TEST(PlushItemNames, LongDefaultNamesAreMadeOnlyWhenRead) {
    TCPlushItems items(nullptr);
    TUpdateGuard guard(items);
    constexpr int kItems = 100000;
    for (int i = 0; i < kItems; ++i)
        items.Add();
    const long before = plush::test::AllocationsSoFar();
    for (int i = 0; i < 100; ++i)
        items.Add();
    EXPECT_LE(plush::test::AllocationsSoFar() - before, 100 + 2); // the items, the list growing
    std::string buffer;
    EXPECT_EQ(items.GetItem(kItems + 4)->TextInto(buffer), "PlushItem 100005");
    TCPlushItem* copy = static_cast<TCPlushItem*>(items.Add());
    copy->Assign(items.GetItem(kItems + 9));
    EXPECT_EQ(copy->Text(), "PlushItem 100010");
    EXPECT_EQ(items.GetItem(kItems + 9)->Text(), "PlushItem 100010");
    copy->SetText("set");
    EXPECT_EQ(copy->TextInto(buffer), "set");
    EXPECT_EQ(copy->Text(), "set");
}

// The item joins its collection quietly and is announced once its defaults are set, so
// one rebuild lists it with its name and measures it at 20.
TEST_F(PlushPictureCombo, ItemAddedOutsideABracketIsListedAtOnceWithItsDefaults) {
    auto* c = MakePicture({}, 24);
    TCPlushItem* item = Add(c);
    EXPECT_EQ(item->Height(), 20);
    EXPECT_EQ(item->Picture()->Graphic(), nullptr);
    EXPECT_EQ(c->Rebuilds, 1);
    EXPECT_EQ(Strings(c), std::vector<std::string>{"PlushItem 1"});
    ASSERT_EQ(c->Answers.size(), 1u);
    EXPECT_EQ(c->Answers[0].itemID, 0);
    EXPECT_EQ(c->Answers[0].height, 20);
}

TEST_F(PlushPictureCombo, EveryChangeRebuildsOnceKeepingTheSelection) {
    auto* c = MakePicture({20, 20, 20});
    c->SetItemIndex(1);
    TPicture picture;
    FillPicture(picture, 4, 4);
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> strings;
    } cases[] = {
        {"text", [&] { Item(c, 2)->SetText("Big"); }, {"PlushItem 1", "PlushItem 2", "Big"}},
        {"same text", [&] { Item(c, 2)->SetText("Big"); }, {"PlushItem 1", "PlushItem 2", "Big"}},
        {"height", [&] { Item(c, 0)->SetHeight(38); }, {"PlushItem 1", "PlushItem 2", "Big"}},
        {"picture", [&] { Item(c, 1)->SetPicture(&picture); }, {"PlushItem 1", "PlushItem 2", "Big"}},
        {"move", [&] { Item(c, 2)->SetIndex(0); }, {"Big", "PlushItem 1", "PlushItem 2"}},
        {"delete", [&] { c->PlushItems()->Delete(2); }, {"Big", "PlushItem 1"}},
    };
    for (const Case& k : cases) {
        c->Rebuilds = 0;
        c->Answers.clear();
        k.apply();
        EXPECT_EQ(c->Rebuilds, 1) << k.change;
        EXPECT_EQ(Strings(c), k.strings) << k.change;
        EXPECT_EQ(c->ItemIndex(), 1) << k.change;
        EXPECT_EQ(c->Answers.size(), k.strings.size()) << k.change << ": every string added is measured";
    }
    EXPECT_EQ(Item(c, 0)->Height(), 20); // "Big", moved to the top
    EXPECT_EQ(Item(c, 1)->Height(), 38);
}

TEST_F(PlushPictureCombo, ABracketRebuildsOnceAtItsOutermostEnd) {
    auto* c = MakePicture({20, 20});
    c->SetItemIndex(0);
    c->PlushItems()->BeginUpdate();
    c->PlushItems()->BeginUpdate();
    Item(c, 0)->SetText("A");
    Add(c)->SetHeight(70);
    c->PlushItems()->Delete(2);
    c->PlushItems()->EndUpdate();
    EXPECT_EQ(c->Rebuilds, 0);
    EXPECT_EQ(Strings(c), (std::vector<std::string>{"PlushItem 1", "PlushItem 2"})) << "nothing yet";
    c->PlushItems()->EndUpdate();
    EXPECT_EQ(c->Rebuilds, 1);
    EXPECT_EQ(Strings(c), (std::vector<std::string>{"A", "PlushItem 2"}));
    EXPECT_EQ(c->ItemIndex(), 0);
}

// The list's strings can be changed directly; the next rebuild puts the items' texts back.
TEST_F(PlushPictureCombo, RebuildReplacesStringsSetDirectly) {
    auto* c = MakePicture({20});
    c->Items()->Add("stray");
    Item(c, 0)->SetText("Only");
    EXPECT_EQ(Strings(c), std::vector<std::string>{"Only"});
}

TEST_F(PlushPictureCombo, AssigningACollectionCopiesEveryItem) {
    auto* source = MakePicture({38, 22});
    Item(source, 0)->SetText("Folder");
    TPicture picture;
    FillPicture(picture, 16, 8);
    Item(source, 1)->SetPicture(&picture);

    auto* c = MakePicture({20, 20, 20});
    c->SetItemIndex(1);
    c->SetPlushItems(source->PlushItems());
    ASSERT_EQ(c->PlushItems()->Count(), 2);
    EXPECT_EQ(c->Rebuilds, 1);
    EXPECT_EQ(Strings(c), (std::vector<std::string>{"Folder", "PlushItem 2"}));
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(Item(c, 0)->Height(), 38);
    EXPECT_EQ(Item(c, 1)->Height(), 22);
    EXPECT_EQ(Item(c, 0)->Picture()->Graphic(), nullptr);
    ASSERT_NE(Item(c, 1)->Picture()->Graphic(), nullptr);
    EXPECT_NE(Item(c, 1)->Picture(), Item(source, 1)->Picture()) << "each item keeps a picture of its own";
    EXPECT_EQ(Item(c, 1)->Picture()->Width(), 16);
    EXPECT_EQ(Item(c, 1)->Picture()->Height(), 8);

    // A collection of no combo's holds items to copy from.
    TCPlushItems loose(nullptr);
    static_cast<TCPlushItem*>(loose.Add())->SetText("Loose");
    c->SetPlushItems(&loose);
    EXPECT_EQ(Strings(c), std::vector<std::string>{"Loose"});

    // An empty source clears; an item takes no other kind of object.
    auto* empty = MakePicture();
    c->SetPlushItems(empty->PlushItems());
    EXPECT_EQ(c->PlushItems()->Count(), 0);
    EXPECT_EQ(Strings(c), std::vector<std::string>{});
    TCPlushItem* item = Add(c);
    EXPECT_THROW(item->Assign(&picture), EConvertError);
    EXPECT_EQ(item->Text(), "PlushItem 1");
}

TEST_F(PlushPictureCombo, RowsOfTheCollectionMeasureTheirItemsOthersTheSkin) {
    auto* c = MakePicture({20, 38, 0, -5}, 24);
    struct Case {
        int itemID, height;
    } cases[] = {{-1, 24}, {0, 20}, {1, 38}, {2, 0}, {3, -5}, {4, 24}, {1000, 24}};
    for (auto [id, height] : cases)
        EXPECT_EQ(Measure(c, id), height) << "row " << id;
}

TEST_F(PlushPictureCombo, ListHeightSumsTheFirstRowsShown) {
    const std::vector<int> demo = {20, 38, 20, 22, 20, 70};
    struct Case {
        std::vector<int> heights;
        int strings, dropDownCount, expected;
    } cases[] = {
        {demo, 6, 8, 190},
        {demo, 6, 3, 78},
        {demo, 6, 0, 20},
        {{}, 0, 8, 24},
        {{38}, 3, 8, 86},
        {demo, 2, 8, 58},
        // Heights as a form may store them: the sum does not wrap, and leaves room for the border.
        {{INT_MAX, INT_MAX}, 2, 8, INT_MAX - 2},
        {{INT_MIN, INT_MIN}, 2, 8, INT_MIN},
        {{INT_MAX, -10}, 2, 8, INT_MAX - 10},
    };
    for (const Case& k : cases) {
        auto* c = MakePicture(k.heights, 24);
        c->Items()->Clear();
        for (int i = 0; i < k.strings; ++i)
            c->Items()->Add("row");
        c->SetDropDownCount(k.dropDownCount);
        c->SetItemIndex(k.strings - 1); // the selection does not matter
        EXPECT_EQ(c->GetListHeight(), k.expected)
            << k.heights.size() << " items, " << k.strings << " strings, " << k.dropDownCount << " rows";
        delete c;
    }
}

// Columns holding a pixel unlike the row's background and the picture, from `from` on.
std::vector<int> InkColumns(const MemoryCanvas& canvas, Px background, int from = 0) {
    std::vector<int> columns;
    for (int x = from; x < canvas.width(); ++x)
        for (int y = 0; y < canvas.height(); ++y)
            if (canvas.at(x, y) != background && canvas.at(x, y) != kPicturePixel) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// The picture sits 3 pixels in from the row's corner and the text starts 2 pixels past
// it; without a picture (or past the collection) the text keeps the 3-pixel inset.
TEST_F(PlushPictureCombo, PictureAtTheRowsCornerAndTheTextPastIt) {
    struct Case {
        const char* name;
        int pictureWidth, pictureHeight; // 0: no graphic
        int row;                         // 2: past the collection
        int textLeft;
    } cases[] = {
        {"32 wide", 32, 32, 0, 37},
        {"8 wide", 8, 6, 1, 13},
        {"no graphic", 0, 0, 0, 3},
        {"past the collection", 0, 0, 2, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* c = MakePicture({38, 38});
        c->SetListColor1(0xFFFFFF);
        c->SetListColor2(0xFFFFFF);
        if (k.pictureWidth) {
            TPicture picture;
            FillPicture(picture, k.pictureWidth, k.pictureHeight);
            Item(c, k.row)->SetPicture(&picture);
        }
        Item(c, 0)->SetText("Pictured");
        Item(c, 1)->SetText("Pictured");
        c->Items()->Add("Row past the items");
        const std::string text = c->Items()->Strings(k.row);

        MemoryCanvas canvas(120, 38, kUntouched);
        SelectObject(canvas.dc(), c->Font()->Handle()); // the font the row's text is drawn in
        EXPECT_EQ(Draw(c, canvas, k.row, 0, {0, 0, 120, 38}), 1);
        for (int y = 3; y < 3 + k.pictureHeight; ++y)
            for (int x = 3; x < 3 + k.pictureWidth; ++x)
                ASSERT_EQ(canvas.at(x, y), kPicturePixel) << x << "," << y;
        EXPECT_EQ(canvas.at(2, 3), Filled(0xFFFFFF));
        EXPECT_EQ(canvas.at(3, 2), Filled(0xFFFFFF));

        // The same string drawn by hand where the text belongs.
        MemoryCanvas reference(120, 38, Filled(0xFFFFFF));
        SelectObject(reference.dc(), c->Font()->Handle());
        SetBkMode(reference.dc(), TRANSPARENT);
        SetTextColor(reference.dc(), static_cast<COLORREF>(ColorToRGB(c->Font()->Color())));
        RECT r{k.textLeft, 0, 117, 38};
        DrawTextA(reference.dc(), text.c_str(), -1, &r, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
        for (int y = 0; y < 38; ++y)
            for (int x = k.textLeft; x < 120; ++x)
                ASSERT_EQ(canvas.at(x, y), reference.at(x, y)) << x << "," << y;
        const auto ink = InkColumns(canvas, Filled(0xFFFFFF));
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.front(), k.textLeft);
        EXPECT_LT(ink.front(), k.textLeft + 3) << "the text starts right there";
        SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
        SelectObject(reference.dc(), GetStockObject(SYSTEM_FONT));
        delete c;
    }
}

// The canvas lets go of the row's DC with the row: the DC gets its own objects back, and
// a row leaves no drawing object behind.
TEST_F(PlushPictureCombo, PictureCanvasLeavesTheRowsDCAsItWas) {
    auto* c = MakePicture({38, 38});
    TPicture picture;
    FillPicture(picture, 8, 8);
    Item(c, 0)->SetPicture(&picture);
    MemoryCanvas canvas(60, 38, kUntouched);
    HGDIOBJ font = GetCurrentObject(canvas.dc(), OBJ_FONT);
    HGDIOBJ brush = GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    HGDIOBJ pen = GetCurrentObject(canvas.dc(), OBJ_PEN);
    Draw(c, canvas, 0, 0, {0, 0, 60, 38});
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);

    // The skin's DC and the canvas's font are made on first use and kept; rows then make none.
    const std::pair<int, UINT> rows[] = {{0, 0u}, {0, UINT(ODS_SELECTED)}, {1, 0u}, {1, UINT(ODS_SELECTED)}};
    for (auto [row, state] : rows)
        Draw(c, canvas, row, state, {0, 0, 60, 38});
    const std::size_t live = gdi::LiveObjectCount();
    for (auto [row, state] : rows)
        Draw(c, canvas, row, state, {0, 0, 60, 38});
    EXPECT_EQ(gdi::LiveObjectCount(), live);
}

// Destination column i of a nine-sliced span of d pixels over a source of s: margins 1:1.
int NineSliceSource(int i, int d, int s, int margin) {
    if (i < margin) return i;
    if (i >= d - margin) return s - (d - i);
    return margin + EnlargedSource(i - margin, s - 2 * margin, d - 2 * margin);
}

TEST_F(PlushPictureCombo, HighlightedRowIsTheSkinNineSlicedToTheRowsHeight) {
    auto* c = MakePicture({70}, 20);
    c->Items()->Clear(); // no string: only the skin shows
    MemoryCanvas canvas(60, 74, kUntouched);
    EXPECT_EQ(Draw(c, canvas, 0, ODS_SELECTED, {2, 2, 52, 72}), 1);
    for (int y = 2; y < 72; ++y)
        for (int x = 2; x < 52; ++x)
            ASSERT_EQ(canvas.at(x, y),
                      ItemPixel(NineSliceSource(x - 2, 50, 17, 3), NineSliceSource(y - 2, 70, 20, 3)))
                << x << "," << y;
    EXPECT_EQ(canvas.at(1, 30), kUntouched);
    EXPECT_EQ(canvas.at(52, 30), kUntouched);
    EXPECT_EQ(canvas.at(30, 72), kUntouched);
}

TEST_F(PlushPictureCombo, NoRowPaintsNothingNotEvenTheFrame) {
    auto* c = MakePicture({20});
    for (UINT state : {0u, UINT(ODS_COMBOBOXEDIT), UINT(ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS)}) {
        MemoryCanvas canvas(40, 20, kUntouched);
        const int before = c->FacePaints;
        EXPECT_EQ(Draw(c, canvas, -1, state, {0, 0, 40, 20}), 1) << state;
        EXPECT_EQ(c->FacePaints, before) << state;
        EXPECT_EQ(InkColumns(canvas, kUntouched), std::vector<int>{}) << state;
    }
    // A row in the edit part is the frame's to paint.
    MemoryCanvas canvas(40, 20, kUntouched);
    const int before = c->FacePaints;
    EXPECT_EQ(Draw(c, canvas, 0, ODS_COMBOBOXEDIT, {0, 0, 40, 20}), 1);
    EXPECT_EQ(c->FacePaints, before + 1);
    EXPECT_EQ(InkColumns(canvas, kUntouched), std::vector<int>{});
}

TEST_F(PlushPictureCombo, PlainRowsAlternateTheListColors) {
    auto* c = MakePicture({20, 20});
    c->Items()->Clear();
    c->SetListColor1(0x0000FF);
    c->SetListColor2(0xF4ECDF);
    for (auto [row, expected] : {std::pair{0, 0x00DFECF4u}, {1, 0x00FF0000u}, {2, 0x00DFECF4u}}) {
        MemoryCanvas canvas(30, 22, kUntouched);
        Draw(c, canvas, row, 0, {0, 1, 30, 21});
        EXPECT_EQ(canvas.at(0, 1), expected) << row;
        EXPECT_EQ(canvas.at(29, 20), expected) << row;
        EXPECT_EQ(canvas.at(0, 0), kUntouched) << row;
    }
}

// Many rows in one bracket: one rebuild, one measure per row.
TEST_F(PlushPictureCombo, HundredThousandItemsInABracketRebuildOnceAndMeasureEachRowOnce) {
    constexpr int kRows = 100000;
    auto* c = MakePicture();
    {
        TUpdateGuard guard(*c->PlushItems());
        for (int i = 0; i < kRows; ++i)
            c->PlushItems()->Add();
        EXPECT_EQ(c->Rebuilds, 0);
    }
    EXPECT_EQ(c->Rebuilds, 1);
    ASSERT_EQ(c->Items()->Count(), kRows);
    EXPECT_EQ(c->Items()->Strings(kRows - 1), "PlushItem 100000");
    std::vector<int> measured(kRows, 0);
    for (const auto& a : c->Answers)
        if (a.itemID >= 0 && a.itemID < kRows) ++measured[static_cast<size_t>(a.itemID)];
    EXPECT_EQ(c->Answers.size(), static_cast<size_t>(kRows));
    EXPECT_EQ(std::count(measured.begin(), measured.end(), 1), kRows);
}

// Without a parent the combo can have no window for its strings: changes wait for it
// instead of raising inside the collection.
TEST_F(PlushPictureCombo, ChangesBeforeTheComboHasAWindowAreListedWhenItGetsOne) {
    auto* c = new TExposedPicture(Form());
    FillItemSkin(*c->ItemBitmap(), 17, 20);
    c->PlushItems()->Add();
    Item(c, 0)->SetText("Early");
    c->PlushItems()->Add();
    EXPECT_FALSE(c->HandleAllocated());
    c->SetParent(Form());
    EXPECT_EQ(Strings(c), (std::vector<std::string>{"Early", "PlushItem 2"}));
    delete c;
}

TEST_F(PlushPictureCombo, OwnsItsCollectionWhichNamesItselfAfterIt) {
    auto* c = MakePicture({20});
    c->SetName("PlushIComboBox1");
    TCPlushItems* items = c->PlushItems();
    EXPECT_EQ(items->GetOwner(), c);
    EXPECT_EQ(items->ItemClass(), &TCPlushItem::StaticClass());
    EXPECT_EQ(items->GetNamePath(), "PlushIComboBox1.PlushItems");
    EXPECT_THROW(items->GetItem(1), EListError);

    // OnItemChange is raised only when asked for, never by a change.
    std::vector<TCollectionItem*> raised;
    items->FOnItemChange = [&](TCollectionItem* item) { raised.push_back(item); };
    Item(c, 0)->SetText("Changed");
    EXPECT_EQ(raised, std::vector<TCollectionItem*>{});
    items->DoItemChange(Item(c, 0));
    EXPECT_EQ(raised, std::vector<TCollectionItem*>{Item(c, 0)});
}

TEST(PlushPictureComboClass, PublishesItemsAndItsCollectionAndRegistersOnSamples) {
    const TMetaClass& meta = TPlushIComboBox::StaticClass();
    const TPropInfo* plushItems = meta.FindProperty("PlushItems");
    ASSERT_NE(plushItems, nullptr);
    EXPECT_EQ(plushItems->Kind, TPropKind::Collection);
    const TPropInfo* items = meta.FindProperty("Items");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Kind, TPropKind::Strings);
    EXPECT_EQ(meta.FindProperty("Sorted"), nullptr);
    ASSERT_NE(meta.FindProperty("Prototype"), nullptr) << "the base's properties stay published";

    const TMetaClass& item = TCPlushItem::StaticClass();
    std::vector<std::string> names;
    for (const TPropInfo* p : item.Properties())
        names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Picture", "Text", "Height"}));
    EXPECT_EQ(item.FindProperty("Height")->OrdDefault, 20);
    EXPECT_EQ(item.FindProperty("Picture")->Kind, TPropKind::Object);
    ASSERT_NE(TCPlushItems::StaticClass().FindProperty("OnItemChange"), nullptr);

    Plushicombobox::Register();
    bool found = false;
    for (const TPaletteEntry& e : PaletteEntries())
        found |= e.Page == "Samples" && e.ComponentClass == &meta;
    EXPECT_TRUE(found);
    EXPECT_EQ(GetClass("TPlushIComboBox"), &meta);
}

} // namespace
} // namespace plush::components::test
