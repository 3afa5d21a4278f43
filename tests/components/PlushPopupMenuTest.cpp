// A form's own popup menu: its items read from the form (and written back), shown by Popup with
// the visible ones, greyed and checked as they say, OnClick for the one chosen; and a skinned
// combo's PopupMenu shown in place of its edit's own menu.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/controls/menu/Menu.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/TPopupMenu.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/streaming/FormReader.h"
#include "platform/vcl/streaming/FormWriter.h"
#include "tests/components/PlushControlSupport.h"

namespace plush::components::test {

class TMenuPlush : public TTestPlush {
    PLUSH_CLASS(TMenuPlush)

  public:
    using TTestPlush::TTestPlush;
};

class TMenuForm : public TForm {
    PLUSH_CLASS(TMenuForm)

  public:
    using TForm::TForm;
    void ItemClick(TObject* Sender) { clicked.push_back(dynamic_cast<TComponent*>(Sender)->Name()); }
    std::vector<std::string> clicked;
};

} // namespace plush::components::test

using plush::components::test::TMenuForm;
using plush::components::test::TMenuPlush;
using plush::components::test::TTestPlush;
PLUSH_DEFINE_CLASS(TMenuPlush, TTestPlush)
PLUSH_DEFINE_CLASS(TMenuForm, TForm,
                   {.Methods = {PublishMethod<TMenuForm>("ItemClick", &TMenuForm::ItemClick)}})

namespace plush::components::test {
namespace {

const char* const kMenuForm = "object MenuForm: TMenuForm\n"
                              "  ClientWidth = 300\n"
                              "  ClientHeight = 200\n"
                              "  object Menu1: TPopupMenu\n"
                              "    object Open1: TMenuItem\n"
                              "      Caption = '&Open'\n"
                              "      OnClick = ItemClick\n"
                              "    end\n"
                              "    object Line1: TMenuItem\n"
                              "      Caption = '-'\n"
                              "    end\n"
                              "    object Close1: TMenuItem\n"
                              "      Caption = '&Close'\n"
                              "      Enabled = False\n"
                              "      OnClick = ItemClick\n"
                              "    end\n"
                              "    object Hidden1: TMenuItem\n"
                              "      Caption = '&Hidden'\n"
                              "      Visible = False\n"
                              "      OnClick = ItemClick\n"
                              "    end\n"
                              "    object Save1: TMenuItem\n"
                              "      Caption = '&Save'\n"
                              "      Checked = True\n"
                              "      OnClick = ItemClick\n"
                              "    end\n"
                              "  end\n"
                              "  object Combo: TMenuPlush\n"
                              "    Left = 10\n"
                              "    Top = 20\n"
                              "    Width = 145\n"
                              "    PopupMenu = Menu1\n"
                              "  end\n"
                              "  object Plain: TMenuPlush\n"
                              "    Left = 10\n"
                              "    Top = 80\n"
                              "    Width = 145\n"
                              "  end\n"
                              "end\n";

// Heights of the menus (13-pixel text: items 19, separators 7, ring and padding 6): the form's
// shown items Open, a line, Close and Save; the edit's six items and two lines.
constexpr int kFormMenuHeight = 6 + 3 * 19 + 7;
constexpr int kEditMenuHeight = 6 + 6 * 19 + 2 * 7;

class PlushPopupMenu : public PlushControlTest {
  protected:
    void SetUp() override {
        PlushControlTest::SetUp();
        RegisterClasses({&TMenuPlush::StaticClass(), &TMenuForm::StaticClass()});
        form = new TMenuForm(nullptr);
        ReadFormText(form, kMenuForm, "menu.dfm");
        form->Show();
        Pump();
    }
    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        delete form;
        UnRegisterClass(&TMenuPlush::StaticClass());
        UnRegisterClass(&TMenuForm::StaticClass());
        PlushControlTest::TearDown();
    }
    TPopupMenu* Menu() { return dynamic_cast<TPopupMenu*>(form->FindComponent("Menu1")); }
    TTestPlush* Combo(const char* name) { return dynamic_cast<TTestPlush*>(form->FindComponent(name)); }

    // Once a menu is up, notes its height and types the access keys into it, one a wait.
    void WhenMenuShows(const std::string& keys) {
        m_keys.assign(keys.begin(), keys.end());
        shownHeight = 0;
        user::SetIdleFeeder([this] {
            if (HWND w = controls::TrackedMenuWindow()) {
                RECT r{};
                GetWindowRect(w, &r);
                shownHeight = r.bottom - r.top;
            }
            if (m_keys.empty()) return false;
            display::Event e;
            e.type = display::EventType::Text;
            e.text = std::string(1, m_keys.front());
            m_keys.pop_front();
            dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay()).PushEvent(e);
            return true;
        });
    }
    // A context request from the combo's edit field, at a point of the combo.
    void RequestOnEdit(TTestPlush* combo) {
        POINT at{30, 10};
        ClientToScreen(combo->Handle(), &at);
        HWND edit = GetWindow(combo->Handle(), GW_CHILD);
        ASSERT_NE(edit, nullptr);
        SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(at.x, at.y));
    }

    TMenuForm* form = nullptr;
    int shownHeight = 0;

  private:
    std::deque<char> m_keys;
};

TEST_F(PlushPopupMenu, ItemsAreReadAsChildrenOfTheirMenuAndWrittenBack) {
    TMenuItem* items = Menu()->Items();
    ASSERT_EQ(items->Count(), 5);
    EXPECT_EQ(items->Items(0)->Caption(), "&Open");
    EXPECT_TRUE(items->Items(1)->IsLine());
    EXPECT_FALSE(items->Items(2)->Enabled());
    EXPECT_FALSE(items->Items(3)->Visible());
    EXPECT_TRUE(items->Items(4)->Checked());
    EXPECT_EQ(items->Items(4)->Menu(), Menu());
    EXPECT_EQ(items->Items(4)->GetParentComponent(), Menu());
    const std::string text = WriteFormText(form);
    EXPECT_NE(text.find("  object Menu1: TPopupMenu\n    object Open1: TMenuItem\n      Caption = '&Open'\n"
                        "      OnClick = ItemClick\n    end\n"),
              std::string::npos)
        << text;
    TMenuForm again(nullptr);
    ReadFormText(&again, text, "written.dfm");
    EXPECT_EQ(WriteFormText(&again), text);
}

struct PopupCase {
    const char* name;
    std::string keys;
    std::vector<std::string> clicked;
};

void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupChoices : public PlushPopupMenu, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupChoices, ShowTheVisibleItemsAndClickTheChosen) {
    WhenMenuShows(GetParam().keys);
    Menu()->Popup(100, 100);
    EXPECT_EQ(shownHeight, kFormMenuHeight) << "the hidden item is not shown";
    EXPECT_EQ(form->clicked, GetParam().clicked);
}

INSTANTIATE_TEST_SUITE_P(Table, PopupChoices,
                         ::testing::Values(PopupCase{"AnItem", "s", {"Save1"}},
                                           PopupCase{"AGreyedItem", "c", {}},
                                           PopupCase{"AHiddenItem", "h", {}}, PopupCase{"Nothing", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The combo's PopupMenu comes in place of the edit's own menu; without one the edit's shows.
TEST_F(PlushPopupMenu, ACombosPopupMenuReplacesTheEditMenu) {
    WhenMenuShows("o");
    RequestOnEdit(Combo("Combo"));
    EXPECT_EQ(shownHeight, kFormMenuHeight);
    EXPECT_EQ(form->clicked, (std::vector<std::string>{"Open1"}));
    EXPECT_EQ(Menu()->PopupComponent(), Combo("Combo"));
    WhenMenuShows("");
    RequestOnEdit(Combo("Plain"));
    EXPECT_EQ(shownHeight, kEditMenuHeight);
}

// Destroyed with the form in either order, the items leave their menu cleanly.
TEST_F(PlushPopupMenu, ItemsOutliveOrPrecedeTheirMenu) {
    TMenuItem* open = dynamic_cast<TMenuItem*>(form->FindComponent("Open1"));
    delete Menu();
    EXPECT_EQ(open->Parent(), nullptr);
    auto* menu = new TPopupMenu(form);
    menu->Items()->Add(open);
    delete open;
    EXPECT_EQ(menu->Items()->Count(), 0);
    EXPECT_THROW(menu->Items()->Add(menu->Items()), EInvalidOperation);
}

} // namespace
} // namespace plush::components::test
