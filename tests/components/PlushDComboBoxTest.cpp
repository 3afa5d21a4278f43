// TPlushDComboBox on known drive tables: the list in drive order, the rows'
// measure and layout, switching the icon style, the face's icon, and what
// happens without drives or without an image list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/PlushDComboBox.h"
#include "platform/controls/imagelist/ImageList.h"
#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/shell/SystemImageLists.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dbt.h"
#include "tests/components/PlushControlSupport.h"
#include "tests/components/RowSupport.h"

namespace plush::components::test {
namespace {

using shell::Drive;
using shell::DriveKind;

class TExposedDrive : public TPlushDComboBox {
  public:
    using TPlushDComboBox::DrawPlushItem;
    using TPlushDComboBox::GetIconWidth;
    using TPlushDComboBox::GetListHeight;
    using TPlushDComboBox::LoadDrives;
    using TPlushDComboBox::Loaded;
    using TPlushDComboBox::MeasurePlushItem;
    using TPlushDComboBox::PaintIcon;
    using TPlushDComboBox::Select;
    using TPlushDComboBox::TPlushDComboBox;
};

Drive D(char letter, const char* label, DriveKind kind = DriveKind::Fixed) {
    return {letter, label, kind, ""};
}

class PlushDrives : public PlushControlTest {
  protected:
    void SetUp() override {
        PlushControlTest::SetUp();
        shell::SetIconThemeSource({}, "none"); // our drawn icons, the same on every machine
        shell::SetDriveTable({D('q', "Stick", DriveKind::Removable), D('c', "System"), D('a', "Zeta"),
                              D('d', "Alpha", DriveKind::Optical)});
    }
    void TearDown() override {
        PlushControlTest::TearDown();
        shell::WithholdSystemImageLists(false);
        shell::UseMachineDrives();
    }

    TExposedDrive* MakeDrive(EComboStyle style = ccsDropDown, int height = 27) {
        auto* c = new TExposedDrive(Form());
        c->SetParent(Form());
        c->SetBounds(10, 10 + 40 * m_count++, 186, height);
        c->SetComboStyle(style);
        // The closed combo is as tall as the edit skin's frame.
        if (height == 27) {
            c->EditBitmap()->Assign(&m_edit);
        } else {
            TBitmap edit;
            FillStrip(edit, StripKind::Edit, 20, 3 * height);
            c->EditBitmap()->Assign(&edit);
        }
        c->ButtonBitmap()->Assign(&m_button);
        c->EditMargin()->SetCXCY(14, 6);
        TBitmap* item = c->ItemBitmap();
        item->SetPixelFormat(pf32bit);
        item->SetSize(17, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 17; ++x)
                item->ScanLine(y)[x] = 0xFF8090A0;
        c->SetItemMargin(3);
        c->SetListColor1(0xFFFFFF);
        c->SetListColor2(0xF4ECDF);
        c->Font()->SetColor(0x493327);
        return c;
    }
    TExposedDrive* MakeLoaded(EComboStyle style = ccsDropDown, int height = 27) {
        TExposedDrive* c = MakeDrive(style, height);
        c->Loaded();
        Pump();
        return c;
    }

    static HWND ListOf(TExposedDrive* c) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        SendMessageA(c->Handle(), CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
        return info.hwndList;
    }
    static std::vector<int> RowHeights(TExposedDrive* c) {
        std::vector<int> heights;
        for (int i = 0; i < c->Items()->Count(); ++i)
            heights.push_back(static_cast<int>(SendMessageA(ListOf(c), LB_GETITEMHEIGHT, i, 0)));
        return heights;
    }
    // Opens and closes the list, so the control remembers its window.
    void OpenAndClose(TExposedDrive* c) {
        c->Perform(CB_SHOWDROPDOWN, 1, 0);
        Pump();
        c->Perform(CB_SHOWDROPDOWN, 0, 0);
        Pump();
    }
    static UINT Measure(TExposedDrive* c, int itemID) {
        MEASUREITEMSTRUCT m{};
        m.itemID = static_cast<UINT>(itemID);
        m.itemHeight = 999;
        TMessage msg{};
        msg.Msg = WM_MEASUREITEM;
        msg.LParam = reinterpret_cast<LPARAM>(&m);
        c->MeasurePlushItem(msg);
        EXPECT_EQ(msg.Result, 1);
        return m.itemHeight;
    }
    // The icon of a drive as the shell draws it, at (x, y) on the canvas.
    static void ShellIcon(MemoryCanvas& canvas, const char* root, bool small, int x, int y) {
        SHFILEINFOA info{};
        auto list = reinterpret_cast<HIMAGELIST>(
            SHGetFileInfoA(root, 0, &info, sizeof info, SHGFI_SYSICONINDEX | (small ? SHGFI_SMALLICON : 0)));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(ImageList_Draw(list, info.iIcon, canvas.dc(), x, y, ILD_TRANSPARENT));
    }
    static void Text(TExposedDrive* c, MemoryCanvas& canvas, const std::string& s, RECT r) {
        HGDIOBJ old = SelectObject(canvas.dc(), c->Font()->Handle());
        SetBkMode(canvas.dc(), TRANSPARENT);
        SetTextColor(canvas.dc(), 0x493327);
        DrawTextA(canvas.dc(), s.c_str(), -1, &r, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
        SelectObject(canvas.dc(), old);
    }
    static void Fill(MemoryCanvas& canvas, RECT r, Px value) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                canvas.at(x, y) = value;
    }

    int m_count = 0;
};

TEST_F(PlushDrives, EntriesInDriveOrderWithTheirNumbers) {
    auto* c = MakeLoaded();
    const std::vector<std::string> names{"Zeta (A:)", "System (C:)", "Alpha (D:)", "Stick (Q:)"};
    const std::vector<std::intptr_t> numbers{0, 2, 3, 16};
    ASSERT_EQ(c->Items()->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c->Items()->Strings(i), names[static_cast<size_t>(i)]);
        EXPECT_EQ(reinterpret_cast<std::intptr_t>(c->Items()->Objects(i)), numbers[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(c->ItemIndex(), -1); // nothing selected by loading
    // Loading again lists the drives afresh, not twice.
    shell::SetDriveTable({D('c', "System")});
    c->LoadDrives();
    ASSERT_EQ(c->Items()->Count(), 1);
}

TEST_F(PlushDrives, RowsAreTheIconHeightPlusSix) {
    auto* c = MakeLoaded();
    EXPECT_EQ(c->ShellIconWidth(), 16);
    EXPECT_EQ(c->ShellIconHeight(), 16);
    EXPECT_EQ(RowHeights(c), (std::vector<int>{22, 22, 22, 22}));
    EXPECT_EQ(Measure(c, 0), 22u);
    EXPECT_EQ(Measure(c, -1), 22u);
    EXPECT_EQ(c->GetListHeight(), 4 * 22);
    c->SetDropDownCount(3);
    EXPECT_EQ(c->GetListHeight(), 3 * 22);
    EXPECT_EQ(c->GetIconWidth(), 18);
    auto* large = MakeDrive();
    large->SetIconStyle(isLarge); // before loading, as the form reader would
    large->Loaded();
    Pump();
    EXPECT_EQ(large->ShellIconWidth(), 32);
    EXPECT_EQ(RowHeights(large), (std::vector<int>{38, 38, 38, 38}));
    EXPECT_EQ(large->GetListHeight(), 4 * 38);
}

// Each row is: its background, the icon at (left + 3, top + 3), the name from
// left + icon width + 6 up to 3 pixels before the right end.
TEST_F(PlushDrives, RowLayoutAtBothSizes) {
    auto* c = MakeLoaded();
    struct Case {
        EIconStyle style;
        int row;
        Px background;
        const char* root;
        int textLeft;
    };
    for (const Case& k :
         {Case{isSmall, 0, Filled(0xF4ECDF), "a:\\", 22}, Case{isSmall, 1, Filled(0xFFFFFF), "c:\\", 22},
          Case{isLarge, 2, Filled(0xF4ECDF), "d:\\", 38}, Case{isLarge, 3, Filled(0xFFFFFF), "q:\\", 38}}) {
        SCOPED_TRACE(k.row);
        c->SetIconStyle(k.style);
        const int h = k.style == isSmall ? 22 : 38;
        const RECT r{2, 1, 152, 1 + h};
        MemoryCanvas drawn(156, h + 3, kUntouched), expected(156, h + 3, kUntouched);
        EXPECT_EQ(Draw(c, drawn, k.row, 0, r), 1);
        Fill(expected, r, k.background);
        ShellIcon(expected, k.root, k.style == isSmall, r.left + 3, r.top + 3);
        Text(c, expected, c->Items()->Strings(k.row), {r.left + k.textLeft, r.top, r.right - 3, r.bottom});
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                ASSERT_EQ(drawn.at(x, y), expected.at(x, y)) << "at " << x << "," << y;
    }
}

TEST_F(PlushDrives, HighlightedRowIsTheItemSkinUnderIconAndText) {
    auto* c = MakeLoaded();
    MemoryCanvas canvas(160, 24, kUntouched);
    Draw(c, canvas, 1, ODS_SELECTED, {0, 0, 150, 22});
    EXPECT_EQ(canvas.at(1, 20), 0xFF8090A0u);  // skin, not a list colour
    EXPECT_EQ(canvas.at(149, 1), 0xFF8090A0u); // stretched to the whole row
    EXPECT_EQ(canvas.at(150, 1), kUntouched);
    EXPECT_NE(canvas.at(3 + 8, 3 + 8), 0xFF8090A0u); // the icon on it
}

TEST_F(PlushDrives, TheEditPartIsTheFramesToPaint) {
    auto* c = MakeLoaded();
    MemoryCanvas canvas(40, 24, kUntouched);
    EXPECT_EQ(Draw(c, canvas, 0, ODS_COMBOBOXEDIT | ODS_SELECTED, {0, 0, 40, 22}), 1);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(canvas.at(x, y), kUntouched);
}

TEST_F(PlushDrives, SwitchingStyleResizesTheRowsAlreadyListed) {
    auto* c = MakeLoaded();
    OpenAndClose(c);
    ASSERT_NE(c->ListWindow(), nullptr);
    c->SetIconStyle(isLarge);
    EXPECT_EQ(c->ShellIconHeight(), 32);
    EXPECT_EQ(RowHeights(c), (std::vector<int>{38, 38, 38, 38}));
    c->SetIconStyle(isSmall);
    EXPECT_EQ(c->ShellIconHeight(), 16);
    EXPECT_EQ(RowHeights(c), (std::vector<int>{22, 22, 22, 22}));
}

// The style already held does nothing at all: no row heights, not even a fresh
// read of the icon size (which would make a system image list again).
TEST_F(PlushDrives, TheStyleAlreadyHeldDoesNothing) {
    auto* c = MakeLoaded();
    OpenAndClose(c);
    SendMessageA(c->ListWindow(), LB_SETITEMHEIGHT, 0, 30);
    shell::SetIconThemeSource({}, "none"); // drops the lists
    const std::size_t lists = controls::LiveImageListCount();
    c->SetIconStyle(isSmall);
    EXPECT_EQ(controls::LiveImageListCount(), lists);
    EXPECT_EQ(RowHeights(c), (std::vector<int>{30, 22, 22, 22}));
    c->SetIconStyle(isLarge); // the large list alone is made
    EXPECT_EQ(controls::LiveImageListCount(), lists + 1);
}

TEST_F(PlushDrives, BeforeTheListHasShownHeightsHaveNoReceiver) {
    auto* c = MakeLoaded();
    ASSERT_EQ(c->ListWindow(), nullptr);
    c->SetIconStyle(isLarge);
    EXPECT_EQ(c->ShellIconHeight(), 32);
    EXPECT_EQ(RowHeights(c), (std::vector<int>{22, 22, 22, 22}));
    c->LoadDrives(); // rows added now take the new height
    EXPECT_EQ(RowHeights(c), (std::vector<int>{38, 38, 38, 38}));
}

// A style changed before the list ever opened reaches the rows as the list opens,
// so large icons are not cut by small rows (nor the list sized for rows it lacks).
TEST_F(PlushDrives, RowsTakeTheStyleWhenTheListFirstOpens) {
    auto* c = MakeLoaded();
    c->SetIconStyle(isLarge);
    ASSERT_EQ(RowHeights(c), (std::vector<int>{22, 22, 22, 22}));
    c->Perform(CB_SHOWDROPDOWN, 1, 0);
    Pump();
    EXPECT_EQ(RowHeights(c), (std::vector<int>{38, 38, 38, 38}));
    RECT list{};
    GetWindowRect(ListOf(c), &list);
    EXPECT_EQ(list.bottom - list.top, 4 * 38 + 2);
}

// The face's small icon at (EditMargin.CX, (Height − 16) / 2), over an 18 × 16
// band of the control's colour with an edit child, over nothing without one.
TEST_F(PlushDrives, FaceIcon) {
    struct Case {
        int height;
        EComboStyle style;
        int top;
    };
    for (const Case& k : {Case{27, ccsDropDown, 5}, Case{15, ccsDropDown, 0}, Case{13, ccsDropDown, -1},
                          Case{27, ccsDropDownList, 5}, Case{14, ccsDropDownList, -1}}) {
        SCOPED_TRACE(std::to_string(k.height) + (k.style == ccsDropDown ? " drop-down" : " list"));
        auto* c = MakeLoaded(k.style, k.height);
        ASSERT_EQ(c->Height(), k.height);
        c->SetColor(0xFCFAF8);
        c->SetItemIndex(3);
        c->SetIconStyle(isLarge); // the face shows the small icon all the same
        MemoryCanvas drawn(60, 30, kUntouched), expected(60, 30, kUntouched);
        EXPECT_TRUE(c->PaintIcon(drawn.dc()));
        if (k.style == ccsDropDown)
            Fill(expected, {14, std::max(k.top, 0), 32, k.top + 16}, Filled(0xFCFAF8));
        ShellIcon(expected, "q:\\", true, 14, k.top);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
                ASSERT_EQ(drawn.at(x, y), expected.at(x, y)) << "at " << x << "," << y;
    }
}

TEST_F(PlushDrives, FaceWithoutSelectionKeepsTheBand) {
    for (EComboStyle style : {ccsDropDown, ccsDropDownList}) {
        auto* c = MakeLoaded(style);
        c->SetColor(0xFCFAF8);
        MemoryCanvas canvas(60, 30, kUntouched);
        EXPECT_FALSE(c->PaintIcon(canvas.dc()));
        EXPECT_EQ(canvas.at(14, 5), style == ccsDropDown ? Filled(0xFCFAF8) : kUntouched);
        EXPECT_EQ(canvas.at(31, 20), style == ccsDropDown ? Filled(0xFCFAF8) : kUntouched);
        EXPECT_EQ(canvas.at(32, 5), kUntouched);
        EXPECT_EQ(canvas.at(14, 21), kUntouched);
    }
}

TEST_F(PlushDrives, AnEmptyMaskGivesAnEmptyList) {
    shell::SetDriveTable({});
    auto* c = MakeLoaded();
    EXPECT_EQ(c->Items()->Count(), 0);
    EXPECT_EQ(c->GetListHeight(), 22);
    c->SetItemIndex(1);
    MemoryCanvas canvas(60, 30, kUntouched);
    EXPECT_FALSE(c->PaintIcon(canvas.dc()));
}

// Without an image list the sizes stay 0: rows take the item skin's height and
// the text starts 6 pixels in; no icon is drawn and Loaded asks no second time.
TEST_F(PlushDrives, NoImageListLeavesSizesAtZero) {
    shell::WithholdSystemImageLists(true);
    auto* c = MakeDrive();
    EXPECT_EQ(c->ShellIconWidth(), 0);
    EXPECT_EQ(c->ShellIconHeight(), 0);
    shell::WithholdSystemImageLists(false);
    c->Loaded(); // the second query is skipped, so the sizes stay 0
    Pump();
    EXPECT_EQ(c->ShellIconHeight(), 0);
    shell::WithholdSystemImageLists(true);
    EXPECT_EQ(Measure(c, 0), 20u);
    EXPECT_EQ(c->GetListHeight(), 4 * 20);
    EXPECT_EQ(RowHeights(c), (std::vector<int>{20, 20, 20, 20}));
    MemoryCanvas drawn(120, 20, kUntouched), expected(120, 20, kUntouched);
    Draw(c, drawn, 0, 0, {0, 0, 120, 20});
    Fill(expected, {0, 0, 120, 20}, Filled(0xF4ECDF));
    Text(c, expected, "Zeta (A:)", {6, 0, 117, 20});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(drawn.at(x, y), expected.at(x, y)) << "at " << x << "," << y;
    c->SetItemIndex(0);
    c->SetColor(0xFCFAF8);
    MemoryCanvas face(60, 30, kUntouched);
    EXPECT_TRUE(c->PaintIcon(face.dc())); // asked to draw; the shell has nothing to draw with
    EXPECT_EQ(face.at(20, 10), Filled(0xFCFAF8));
}

TEST_F(PlushDrives, ASelectionRepaintsTheFace) {
    auto* c = MakeLoaded();
    ValidateRect(c->Handle(), nullptr);
    RECT update{};
    ASSERT_FALSE(GetUpdateRect(c->Handle(), &update, FALSE));
    c->Select();
    EXPECT_TRUE(GetUpdateRect(c->Handle(), &update, FALSE));
}

// Drives come and go while the form runs: the system tells the form, the form its controls.
struct VolumeChangeCase {
    const char* name;
    std::vector<Drive> before;
    int chosen; // row chosen before, -1 for none
    std::vector<Drive> after;
    std::vector<std::string> rows;
    int chosenAfter;
    int changes; // OnChange calls
};

void PrintTo(const VolumeChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class DriveChanges : public PlushDrives, public ::testing::WithParamInterface<VolumeChangeCase> {};

TEST_P(DriveChanges, RebuildTheRowsKeepingTheChosenDrive) {
    const VolumeChangeCase& t = GetParam();
    shell::SetDriveTable(t.before);
    auto* c = MakeLoaded();
    c->SetItemIndex(t.chosen);
    int changes = 0;
    c->FOnChange = [&](TObject*) { ++changes; };
    shell::SetDriveTable(t.after);
    DEV_BROADCAST_VOLUME volume{sizeof volume, DBT_DEVTYP_VOLUME, 0, 0x3FFFFFF, 0};
    SendMessageA(Form()->Handle(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&volume));
    Pump();
    std::vector<std::string> rows;
    for (int i = 0; i < c->Items()->Count(); ++i)
        rows.push_back(c->Items()->Strings(i));
    EXPECT_EQ(rows, t.rows);
    EXPECT_EQ(c->ItemIndex(), t.chosenAfter);
    EXPECT_EQ(changes, t.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DriveChanges,
    ::testing::Values(VolumeChangeCase{"ArrivalBeforeTheChosen",
                                       {D('c', "System"), D('e', "Stick")},
                                       1,
                                       {D('c', "System"), D('d', "Data"), D('e', "Stick")},
                                       {"System (C:)", "Data (D:)", "Stick (E:)"},
                                       2,
                                       0},
                      VolumeChangeCase{"AnotherGoes",
                                       {D('c', "System"), D('d', "Data"), D('e', "Stick")},
                                       2,
                                       {D('c', "System"), D('e', "Stick")},
                                       {"System (C:)", "Stick (E:)"},
                                       1,
                                       0},
                      VolumeChangeCase{"TheChosenGoes",
                                       {D('c', "System"), D('d', "Data"), D('e', "Stick")},
                                       2,
                                       {D('c', "System"), D('d', "Data")},
                                       {"System (C:)", "Data (D:)"},
                                       0,
                                       1},
                      VolumeChangeCase{"TheChosenGoesAndTheSystemDriveIsNotFirst",
                                       {D('a', "Floppy"), D('c', "System"), D('e', "Stick")},
                                       2,
                                       {D('a', "Floppy"), D('c', "System")},
                                       {"Floppy (A:)", "System (C:)"},
                                       1,
                                       1},
                      VolumeChangeCase{"TheChosenGoesWithNoSystemDrive",
                                       {D('d', "Data"), D('e', "Stick")},
                                       0,
                                       {D('e', "Stick")},
                                       {"Stick (E:)"},
                                       0,
                                       1},
                      VolumeChangeCase{"TheLastGoes", {D('d', "Data")}, 0, {}, {}, -1, 1},
                      VolumeChangeCase{"NothingChosenStaysSo",
                                       {D('c', "System")},
                                       -1,
                                       {D('c', "System"), D('d', "Data")},
                                       {"System (C:)", "Data (D:)"},
                                       -1,
                                       0}),
    [](const auto& info) { return std::string(info.param.name); });

// Other devices (a device interface, here) and other events leave the rows alone.
TEST_F(PlushDrives, OnlyVolumesArrivingOrGoneRebuildTheRows) {
    auto* c = MakeLoaded();
    shell::SetDriveTable({D('c', "System")});
    DEV_BROADCAST_VOLUME device{sizeof device, 5, 0, 0, 0};
    DEV_BROADCAST_VOLUME volume{sizeof volume, DBT_DEVTYP_VOLUME, 0, 4, 0};
    SendMessageA(Form()->Handle(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&device));
    SendMessageA(Form()->Handle(), WM_DEVICECHANGE, 0x0007, reinterpret_cast<LPARAM>(&volume));
    SendMessageA(Form()->Handle(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    EXPECT_EQ(c->Items()->Count(), 4);
    SendMessageA(Form()->Handle(), WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
                 reinterpret_cast<LPARAM>(&volume));
    EXPECT_EQ(c->Items()->Count(), 1);
}

// An open list closes (as a press outside closes it, keeping the choice) and opens again with
// the new rows at their height.
TEST_F(PlushDrives, AnOpenListClosesAndOpensAgainWithTheNewRows) {
    auto* c = MakeLoaded();
    c->SetItemIndex(1); // c:
    c->Perform(CB_SHOWDROPDOWN, 1, 0);
    Pump();
    ASSERT_TRUE(c->DroppedDown());
    shell::SetDriveTable({D('c', "System"), D('e', "Stick", DriveKind::Removable)});
    DEV_BROADCAST_VOLUME volume{sizeof volume, DBT_DEVTYP_VOLUME, 0, 0x10, 0};
    SendMessageA(Form()->Handle(), WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
                 reinterpret_cast<LPARAM>(&volume));
    Pump();
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), 0);
    c->Perform(CB_SHOWDROPDOWN, 1, 0);
    Pump();
    RECT list{};
    GetWindowRect(ListOf(c), &list);
    EXPECT_EQ(list.bottom - list.top, 2 * 22 + 2);
    EXPECT_EQ(RowHeights(c), (std::vector<int>{22, 22}));
}

TEST(PlushDriveCombo, PublishesIconStyleNotTheListAndRegistersOnSamples) {
    const TMetaClass& meta = TPlushDComboBox::StaticClass();
    const TPropInfo* style = meta.FindProperty("IconStyle");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->Kind, TPropKind::Enumeration);
    EXPECT_EQ(style->OrdDefault, isSmall);
    EXPECT_EQ(meta.FindProperty("Items"), nullptr);
    EXPECT_EQ(meta.FindProperty("Sorted"), nullptr);
    EXPECT_NE(meta.FindProperty("ItemIndex"), nullptr);
    EXPECT_NE(meta.FindProperty("Prototype"), nullptr);
    Plushdcombobox::Register();
    bool found = false;
    for (const TPaletteEntry& e : PaletteEntries())
        found |= e.Page == "Samples" && e.ComponentClass == &meta;
    EXPECT_TRUE(found);
}

} // namespace
} // namespace plush::components::test
