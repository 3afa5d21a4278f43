// The demo's colour combo: its stored values, the list of 53 rows in reach of its scroll
// bar with each row's swatch, and choosing "custom", which runs the colour dialog and
// shows a confirmed colour on the face and in row 0, while cancelling changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/vcl/ScopedChooseColor.h"

namespace plush::e2e::test {
namespace {

using plush::test::ScopedChooseColor;

// 145 wide at (24, 96): the list 20 narrower, 12 right and 3 up of (24, 123), 8 rows of 20 and its border.
constexpr Placed kList{36, 120, 125, 162};
constexpr POINT kButton{157, 109};

// A TColor (0x00BBGGRR) as a screenshot pixel (0xRRGGBB).
constexpr raster::Pixel OnScreen(TColor c) {
    return static_cast<raster::Pixel>((c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

class ColorCombo : public DemoForm {
  protected:
    TPlushCComboBox* Combo() { return Form()->PlushCComboBox1; }

    raster::Pixel At(const raster::Surface& shot, int clientX, int clientY) {
        const POINT o = Origin();
        return shot.Row(o.y + clientY)[o.x + clientX] & 0x00FFFFFF;
    }
    // The inside of the swatch of the list's k-th visible row, and its outline's left column.
    raster::Pixel RowSwatch(const raster::Surface& shot, int k) {
        return At(shot, kList.x + 1 + 8, kList.y + 1 + 20 * k + 10);
    }
    raster::Pixel RowSwatchOutline(const raster::Surface& shot, int k) {
        return At(shot, kList.x + 1 + 3, kList.y + 1 + 20 * k + 10);
    }
    // The inside of the face's swatch, (14, 7) to (26, 19) in the control.
    raster::Pixel FaceSwatch(const raster::Surface& shot) {
        return At(shot, Combo()->Left() + 20, Combo()->Top() + 13);
    }
    void Open() {
        Run("click " + std::to_string(kButton.x) + " " + std::to_string(kButton.y));
        ASSERT_TRUE(Combo()->DroppedDown());
    }
    // Opens the list, scrolls it to its first row (it opens on the selected one) and clicks row k;
    // `then` is input for a dialog the click opens.
    void Choose(int k, const std::string& then = "") {
        Open();
        SendMessageA(Combo()->ListWindow(), LB_SETTOPINDEX, 0, 0);
        Run("click " + std::to_string(kList.x + 40) + " " + std::to_string(kList.y + 1 + 20 * k + 10) + "\n" +
            then);
        EXPECT_FALSE(Combo()->DroppedDown());
    }
};

TEST_F(ColorCombo, StoredValues) {
    TPlushCComboBox* c = Combo();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name(), "PlushCComboBox1");
    EXPECT_EQ(c->Left(), 24);
    EXPECT_EQ(c->Top(), 96);
    EXPECT_EQ(c->Width(), 145);
    EXPECT_EQ(c->Height(), 27);
    EXPECT_EQ(c->TabOrder(), Form()->ControlCount() - 1) << "stored 5: the last of the form's controls";
    EXPECT_EQ(c->ComboStyle(), ccsDropDown);
    EXPECT_EQ(c->Prototype(), Form()->PlushComboBox2);
    EXPECT_EQ(c->Color(), 16579320);
    EXPECT_EQ(c->Style(), (TColorBoxStyleSet{cbStandardColors, cbExtendedColors, cbSystemColors,
                                             cbIncludeNone, cbIncludeDefault, cbCustomColor, cbPrettyNames}));
    EXPECT_EQ(c->DefaultColorColor(), 5618687);
    EXPECT_EQ(c->NoneColorColor(), 655291);
    EXPECT_TRUE(c->PlushEnabled());

    ASSERT_EQ(c->Items()->Count(), 53);
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->Text(), "custom");
    EXPECT_EQ(c->Colors(0), 0);
    EXPECT_EQ(c->ColorNames(30), "Default");
    EXPECT_EQ(c->Colors(30), 0x0055BBFF);
    EXPECT_EQ(c->ColorNames(46), "None");
    EXPECT_EQ(c->Colors(46), 0x0009FFBB);
    EXPECT_EQ(c->ColorNames(52), "WindowText");

    EXPECT_EQ(c->FrameHeight(), 27) << "measured from the prototype's edit skin";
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

    // The edit child starts right of the swatch's band.
    HWND edit = GetWindow(c->Handle(), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    POINT origin{0, 0};
    ClientToScreen(c->Handle(), &origin);
    EXPECT_EQ(PlacedFrom(edit, origin), (Placed{28, 6, 93, 15}));
}

TEST_F(ColorCombo, FaceShowsTheCustomEntrysSwatchBeforeItsText) {
    const raster::Surface shot = Shot("face");
    const int l = Combo()->Left(), t = Combo()->Top();
    EXPECT_EQ(At(shot, l + 14, t + 7), 0u) << "outline";
    EXPECT_EQ(At(shot, l + 25, t + 18), 0u) << "outline";
    EXPECT_EQ(FaceSwatch(shot), 0u) << "custom is black to start with";
    EXPECT_EQ(At(shot, l + 26, t + 12), OnScreen(16579320)) << "the band right of the swatch";
    EXPECT_EQ(At(shot, l + 20, t + 6), OnScreen(16579320)) << "the band above it";
}

TEST_F(ColorCombo, ListOfFiftyThreeRowsInTheScrollBarsReachWithTheirSwatches) {
    Open();
    HWND list = Combo()->ListWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(PlacedFrom(list, Origin()), kList);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 52);
    EXPECT_EQ(si.nPage, 8u);

    struct Row {
        int top, k;
        TColor color;
    } rows[] = {
        {0, 0, clBlack},
        {0, 1, clBlack},
        {0, 2, clMaroon},
        {0, 3, clGreen},
        {0, 4, clOlive},
        {0, 5, clNavy},
        {0, 6, clPurple},
        {0, 7, clTeal},
        {28, 2, 0x0055BBFF},                                         // Default, recoloured
        {44, 2, 0x0009FFBB},                                         // None, recoloured
        {45, 7, static_cast<TColor>(GetSysColor(COLOR_WINDOWTEXT))}, // the last row, resolved
        {45, 2, static_cast<TColor>(GetSysColor(COLOR_SCROLLBAR))},
        {45, 3, static_cast<TColor>(GetSysColor(COLOR_3DDKSHADOW))},
    };
    for (const Row& r : rows) {
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(r.top), 0);
        const raster::Surface shot = Shot("top" + std::to_string(r.top));
        EXPECT_EQ(RowSwatch(shot, r.k), OnScreen(r.color)) << "row " << r.top + r.k;
        EXPECT_EQ(RowSwatchOutline(shot, r.k), 0u) << "row " << r.top + r.k;
    }
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 45) << "the last row is in reach";
    Run("key Escape");
    EXPECT_FALSE(Combo()->DroppedDown());
}

// The platform's dialog is answered as a user would: Escape, or the colour typed into its HTML
// field (eleven tabs from the basic colours) and Return. Running out of input would cancel it
// too, but that ends the session, and a session that quits paints nothing more.
constexpr const char* kTypeTheColorAndConfirm = "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n"
                                                "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n"
                                                "key ctrl+a\ntype #996633\nkey Return";

struct ChoiceCase {
    const char* name;
    bool standIn; // a stand-in dialog answers; else the platform's, given `dialogInput`
    const char* dialogInput;
    BOOL confirm;
};

const ChoiceCase kChoices[] = {
    {"Confirmed", true, "", TRUE},
    {"Cancelled", true, "", FALSE},
    {"PlatformDialogConfirmedWithATypedColor", false, kTypeTheColorAndConfirm, TRUE},
    {"PlatformDialogCancelledByEscape", false, "key Escape", FALSE},
};

class CustomChoice : public ColorCombo, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CustomChoice, ShowsTheColorOnTheFaceAndInRowZeroOnlyWhenConfirmed) {
    const ChoiceCase& k = GetParam();
    TPlushCComboBox* c = Combo();
    c->SetSelected(0x00ABCDEF); // the custom entry takes a colour not listed
    int runs = 0;
    COLORREF given = 0;
    bool ranOut = false;
    ScopedChooseColor watch([&](CHOOSECOLORA* cc) {
        ++runs;
        given = cc->rgbResult;
        if (!k.standIn) {
            const BOOL answer = ChooseColorA(cc);
            MSG quit;
            ranOut = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
            return answer;
        }
        cc->rgbResult = 0x00336699;
        return k.confirm;
    });
    Choose(1); // "Black": no dialog
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(runs, 0);
    Choose(0, k.dialogInput); // "custom"
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->Text(), "custom");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(given, 0x00ABCDEFu) << "the dialog starts on the custom colour";
    EXPECT_FALSE(ranOut) << "the dialog was answered, not ended by the input running out";
    const TColor expected = k.confirm ? 0x00336699 : 0x00ABCDEF;
    EXPECT_EQ(c->Colors(0), expected);
    EXPECT_EQ(FaceSwatch(Shot("face")), OnScreen(expected));
    Open();
    EXPECT_EQ(RowSwatch(Shot("open"), 0), OnScreen(expected));
    Run("key Escape");
}

INSTANTIATE_TEST_SUITE_P(Demo, CustomChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plush::e2e::test
