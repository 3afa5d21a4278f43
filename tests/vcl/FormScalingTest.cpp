// A form read on a screen of another density than the one it was made at: every control's
// place and size, the client area and every font in pixels scale by screen / stored
// PixelsPerInch (rounded as MulDiv rounds, each edge on its own), unless Scaled is off.
#include "ControlTestSupport.h"

#include <memory>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/vcl/core/Classes.h"
#include "platform/vcl/core/MetaClass.h"

namespace plush::test {

// A container of the class library's own window class, to nest controls in.
class TScalePanel : public TWinControl {
    PLUSH_CLASS(TScalePanel)

  public:
    explicit TScalePanel(TComponent* Owner) : TWinControl(Owner) {
        SetControlStyle({csAcceptsControls});
        SetParentFont(true);
    }
};

PLUSH_DEFINE_CLASS(TScalePanel, TWinControl,
                   {.Properties = {PublishBool<TControl>("ParentFont", &TControl::ParentFont,
                                                         &TControl::SetParentFont, true)}})

namespace {

// The form's client area, three check boxes (one in a panel, one with a font of its own).
std::string Description(int pixelsPerInch, const char* extra = "") {
    return std::string("object TestForm: TForm\n"
                       "  Left = 40\n  Top = 30\n  BorderStyle = bsSingle\n"
                       "  ClientHeight = 137\n  ClientWidth = 377\n"
                       "  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n") +
           "  PixelsPerInch = " + std::to_string(pixelsPerInch) + "\n  TextHeight = 13\n" + extra +
           "  object Check: TCheckBox\n    Left = 8\n    Top = 62\n    Width = 82\n    Height = 17\n  end\n"
           "  object Own: TCheckBox\n    Left = 111\n    Top = 7\n    Width = 33\n    Height = 21\n"
           "    Font.Height = -12\n    ParentFont = False\n  end\n"
           "  object Panel: TScalePanel\n    Left = 20\n    Top = 90\n    Width = 201\n    Height = 41\n"
           "    object Inner: TCheckBox\n      Left = 5\n      Top = 3\n      Width = 75\n      Height = 17\n"
           "    end\n  end\nend\n";
}

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

Box BoxOf(const TControl* c) {
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}

struct ScaleRow {
    const char* name;
    int screenDpi, storedDpi;
    Box check, own, panel, inner;
    int clientWidth, clientHeight;
    int formFont, ownFont; // Font.Height; the check boxes without a font of their own take the form's
    int pixelsPerInch, textHeight;
};

// Worked out by hand: each edge times screen / stored, halves away from zero.
const ScaleRow kScaleRows[] = {
    {"SameDensity",
     96,
     96,
     {8, 62, 82, 17},
     {111, 7, 33, 21},
     {20, 90, 201, 41},
     {5, 3, 75, 17},
     377,
     137,
     -11,
     -12,
     96,
     13},
    {"OneAndAHalf",
     144,
     96,
     {12, 93, 123, 26},
     {167, 11, 49, 31},
     {30, 135, 302, 62},
     {8, 5, 112, 25},
     566,
     206,
     -17,
     -18,
     144,
     20},
    {"Double",
     192,
     96,
     {16, 124, 164, 34},
     {222, 14, 66, 42},
     {40, 180, 402, 82},
     {10, 6, 150, 34},
     754,
     274,
     -22,
     -24,
     192,
     26},
    {"MadeDenserThanTheScreen",
     144,
     192,
     {6, 47, 62, 12},
     {83, 5, 25, 16},
     {15, 68, 151, 30},
     {4, 2, 56, 13},
     283,
     103,
     -8,
     -9,
     144,
     10},
};

class FormScaling : public ControlTest {
  protected:
    static void UseScreenAt(int dpi) {
        auto screen = std::make_unique<display::HeadlessDisplay>(1024, 768);
        screen->ChooseDpi(dpi);
        user::SetDisplay(std::move(screen));
    }
    TForm* Read(const std::string& text) {
        RegisterClasses({&TScalePanel::StaticClass()});
        auto* form = new TForm(nullptr);
        Adopt(form);
        ReadFormText(form, text, "scaled.dfm");
        return form;
    }
    static TControl* Child(TForm* form, const char* name) {
        return dynamic_cast<TControl*>(form->FindComponent(name));
    }
};

class FormScalingRows : public FormScaling, public ::testing::WithParamInterface<ScaleRow> {};

TEST_P(FormScalingRows, ControlsClientAndFontsScaleByScreenOverStored) {
    const ScaleRow& row = GetParam();
    UseScreenAt(row.screenDpi);
    TForm* form = Read(Description(row.storedDpi));
    form->Show();
    EXPECT_EQ(BoxOf(Child(form, "Check")), row.check);
    EXPECT_EQ(BoxOf(Child(form, "Own")), row.own);
    EXPECT_EQ(BoxOf(Child(form, "Panel")), row.panel);
    EXPECT_EQ(BoxOf(Child(form, "Inner")), row.inner) << "controls nested in a container scale too";
    EXPECT_EQ(form->ClientWidth(), row.clientWidth);
    EXPECT_EQ(form->ClientHeight(), row.clientHeight);
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, row.clientWidth) << "the window's client area";
    EXPECT_EQ(client.bottom, row.clientHeight);
    EXPECT_EQ(form->Left(), 40) << "the form stays where it was put";
    EXPECT_EQ(form->Top(), 30);
    EXPECT_EQ(form->Font()->Height(), row.formFont);
    EXPECT_EQ(Child(form, "Check")->Font()->Height(), row.formFont) << "the parent's font, followed";
    EXPECT_EQ(Child(form, "Inner")->Font()->Height(), row.formFont) << "through the panel's";
    EXPECT_TRUE(Child(form, "Inner")->ParentFont());
    EXPECT_EQ(Child(form, "Own")->Font()->Height(), row.ownFont);
    EXPECT_EQ(form->PixelsPerInch(), row.pixelsPerInch) << "the pixels are now at the screen's density";
    EXPECT_EQ(form->TextHeight(), row.textHeight);
    EXPECT_EQ(Child(form, "Inner")->CurrentPPI(), row.pixelsPerInch);
}

INSTANTIATE_TEST_SUITE_P(Densities, FormScalingRows, ::testing::ValuesIn(kScaleRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormScaling, ScaledOffKeepsEveryPixel) {
    UseScreenAt(192);
    TForm* form = Read(Description(96, "  Scaled = False\n"));
    EXPECT_FALSE(form->Scaled());
    EXPECT_EQ(BoxOf(Child(form, "Check")), (Box{8, 62, 82, 17}));
    EXPECT_EQ(BoxOf(Child(form, "Inner")), (Box{5, 3, 75, 17}));
    EXPECT_EQ(form->ClientWidth(), 377);
    EXPECT_EQ(form->ClientHeight(), 137);
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_EQ(Child(form, "Own")->Font()->Height(), -12);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(Child(form, "Own")->CurrentPPI(), 96) << "its own lengths stay at the stored density";
}

TEST_F(FormScaling, ScaledIsStoredOnlyWhenOff) {
    UseScreenAt(96);
    TForm* form = Read(Description(96));
    EXPECT_TRUE(form->Scaled());
    EXPECT_EQ(WriteFormText(form).find("Scaled"), std::string::npos);
    form->SetScaled(false);
    EXPECT_NE(WriteFormText(form).find("  Scaled = False\n"), std::string::npos);
}

TEST_F(FormScaling, StoredDensityOutsideAScreensIsRefused) {
    UseScreenAt(96);
    for (const char* ppi : {"0", "-96", "100000"}) {
        try {
            Read(std::string("object TestForm: TForm\n  PixelsPerInch = ") + ppi + "\nend\n");
            ADD_FAILURE() << ppi << ": no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), std::string("scaled.dfm:2: bad value for property 'PixelsPerInch' of "
                                               "TForm: ") +
                                       ppi + " is out of range (24 to 960)");
        }
    }
}

TEST_F(FormScaling, FontSizeIsInPointsAtTheScreensDensity) {
    UseScreenAt(192);
    TFont font;
    EXPECT_EQ(font.PixelsPerInch(), 192);
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -32);
    font.SetHeight(-22);
    EXPECT_EQ(font.Size(), 8); // 8.25 points
}

TEST_F(FormScaling, ScaleByScalesALiveFormInPlace) {
    UseScreenAt(96);
    TForm* form = Read(Description(96));
    form->Show();
    form->ScaleBy(2, 1);
    EXPECT_EQ(BoxOf(Child(form, "Check")), (Box{16, 124, 164, 34}));
    EXPECT_EQ(BoxOf(Child(form, "Inner")), (Box{10, 6, 150, 34}));
    RECT r{};
    GetWindowRect(dynamic_cast<TWinControl*>(Child(form, "Inner"))->Handle(), &r);
    POINT panelOrigin{0, 0};
    ClientToScreen(dynamic_cast<TWinControl*>(Child(form, "Panel"))->Handle(), &panelOrigin);
    EXPECT_EQ(r.left - panelOrigin.x, 10) << "the window moved with the control";
    EXPECT_EQ(r.right - r.left, 150);
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 754);
    EXPECT_EQ(client.bottom, 274);
    EXPECT_EQ(form->Font()->Height(), -22);
    EXPECT_EQ(Child(form, "Check")->Font()->Height(), -22);
    // Nothing at all for ratios that are no scale.
    for (auto [m, d] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-2, 1}, std::pair{3, 3}})
        form->ScaleBy(m, d);
    EXPECT_EQ(BoxOf(Child(form, "Check")), (Box{16, 124, 164, 34}));
}

TEST_F(FormScaling, SizeLimitsScaleWithTheControl) {
    UseScreenAt(192);
    TForm* form =
        Read("object TestForm: TForm\n  PixelsPerInch = 96\n"
             "  object Check: TCheckBox\n    Left = 8\n    Top = 8\n    Width = 60\n    Height = 17\n"
             "    Constraints.MinWidth = 50\n    Constraints.MaxWidth = 70\n  end\nend\n");
    TControl* check = Child(form, "Check");
    EXPECT_EQ(check->Width(), 120) << "not held to the limits at the old density";
    EXPECT_EQ(check->Constraints()->MinWidth(), 100);
    EXPECT_EQ(check->Constraints()->MaxWidth(), 140);
}

} // namespace
} // namespace plush::test
