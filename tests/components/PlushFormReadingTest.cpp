// A stored form read into skinned combos: held margins and list points take the
// stored values, the prototype is resolved and copied, and Loaded subclasses every
// control.
#include <gtest/gtest.h>

#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/streaming/FormReader.h"
#include "tests/components/PlushControlSupport.h"

namespace plush::components::test {

// Reads a form of two combos from text and checks them through their getters and their saved
// window procedures. TFormPlush adds no behaviour to TTestPlush. It supplies the class name that
// the form text uses, registered before the read and removed after the checks. Skin stores the
// values itself, while Follower names Skin as its prototype and should end up with copies of them.
class TFormPlush : public TTestPlush {
    PLUSH_CLASS(TFormPlush)

  public:
    using TTestPlush::TTestPlush;
};

} // namespace plush::components::test

using plush::components::test::TFormPlush;
using plush::components::test::TTestPlush;
PLUSH_DEFINE_CLASS(TFormPlush, TTestPlush)

namespace plush::components::test {
namespace {

using PlushFormReading = PlushControlTest;

TEST_F(PlushFormReading, StoredValuesPrototypeAndLoading) {
    RegisterClass(&TFormPlush::StaticClass());
    // Follower stores only its position, style and prototype, so the margins, colour and list
    // values checked on it below do not come from its own text.
    ReadFormText(Form(),
                 "object TestForm: TForm\n"
                 "  object Skin: TFormPlush\n"
                 "    Left = 10\n    Top = 10\n    Width = 145\n"
                 "    ItemMargin = 4\n    ListWidth = -20\n    BackColor = clRed\n    Enabled = False\n"
                 "    EditMargin.CX = 14\n    EditMargin.CY = 6\n"
                 "    ListPoint.X = 12\n    ListPoint.Y = -3\n"
                 "  end\n"
                 "  object Follower: TFormPlush\n"
                 "    Left = 10\n    Top = 60\n    Width = 145\n    ComboStyle = ccsDropDownList\n"
                 "    Prototype = Skin\n"
                 "  end\n"
                 "end\n",
                 "plush.dfm");
    auto* skin = dynamic_cast<TFormPlush*>(Form()->FindComponent("Skin"));
    auto* follower = dynamic_cast<TFormPlush*>(Form()->FindComponent("Follower"));
    // A dynamic_cast gives null for a missing or differently typed component, and the assertion
    // ends the test before either pointer is used.
    ASSERT_TRUE(skin && follower);
    EXPECT_EQ(skin->EditMargin()->CX(), 14);
    EXPECT_EQ(skin->ListPoint()->Y(), -3);
    EXPECT_EQ(skin->BackColor(), clRed);
    EXPECT_FALSE(skin->PlushEnabled());

    EXPECT_EQ(follower->Prototype(), skin);
    EXPECT_EQ(follower->ComboStyle(), ccsDropDownList);
    EXPECT_EQ(follower->ItemMargin(), 4);
    EXPECT_EQ(follower->BackColor(), clRed);
    EXPECT_EQ(follower->EditMargin()->CY(), 6);
    EXPECT_EQ(follower->ListWidth(), -20);
    EXPECT_EQ(follower->ListPoint()->X(), 12);
    EXPECT_TRUE(follower->PlushEnabled()); // not copied
    EXPECT_GE(follower->FacePaints, 1);    // the copied back colour paints

    for (TTestPlush* c : {static_cast<TTestPlush*>(skin), static_cast<TTestPlush*>(follower)})
        EXPECT_NE(c->FOldComboProc, WNDPROC());
    // Skin keeps the default style, which has an edit child to subclass. Follower is a
    // ccsDropDownList, which has none, so its saved edit procedure stays null.
    EXPECT_NE(skin->FOldEditProc, WNDPROC());
    EXPECT_EQ(follower->FOldEditProc, WNDPROC());
    UnRegisterClass(&TFormPlush::StaticClass());
}

} // namespace
} // namespace plush::components::test
