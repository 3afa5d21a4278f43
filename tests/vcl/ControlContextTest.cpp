// Context requests (WM_CONTEXTMENU) reaching OnContextPopup and the popup menu, the
// menu reference's lifetime, and the reading direction handed down from the parent.
#include "ControlTestSupport.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/TPopupMenu.h"

namespace plush::test {
namespace {

// Sends WM_CONTEXTMENU to a control and follows the request: first the control's handler, then its
// popup menu, then the parent. Each of them leaves a line in the events list, so one comparison
// shows how far the request got and in what order. Target() and Menu() build the receivers, while
// ScreenOf() and Request() turn a client point into the message. The last two tests leave the
// chain aside: one frees the menu, the other changes the reading direction at different levels of
// a parent chain.
class ControlContextTest : public ControlTest {
  protected:
    // A control at (10, 20) on the form, whose handler notes what it is told.
    TRecordingControl* Target(bool handles) {
        auto* c = Make<TRecordingControl>(10, 20, 120, 40);
        c->FOnContextPopup = [this, handles](TObject*, TPoint at, bool& handled) {
            events.push_back("control " + std::to_string(at.x) + "," + std::to_string(at.y));
            handled = handles;
        };
        return c;
    }
    // The point is taken by value, so ClientToScreen overwrites only this copy.
    POINT ScreenOf(TWinControl* c, POINT client) {
        ClientToScreen(c->Handle(), &client);
        return client;
    }
    // The message carries a screen point packed into two 16-bit halves, which is why callers
    // convert with ScreenOf() first. The result tells whether somebody dealt with the request.
    LRESULT Request(TWinControl* c, POINT screen) {
        return SendMessageA(c->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(c->Handle()),
                            MAKELPARAM(screen.x, screen.y));
    }
    TPopupMenu* Menu() {
        auto* menu = new TPopupMenu(Form());
        menu->FOnPopup = [this](TObject*) { events.push_back("popup"); };
        return menu;
    }
};

TEST_F(ControlContextTest, AHandledRequestStopsAtTheControl) {
    TRecordingControl* c = Target(true);
    TPopupMenu* menu = Menu();
    c->SetPopupMenu(menu);
    // Menu and form would both leave a mark, so the single event expected below proves that the
    // request ended at the control.
    Form()->FOnContextPopup = [this](TObject*, TPoint, bool&) { events.push_back("form"); };
    EXPECT_EQ(Request(c, ScreenOf(c, {7, 9})), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"control 7,9"}));
}

TEST_F(ControlContextTest, AnUnhandledRequestOpensTheMenuAtThePointer) {
    TRecordingControl* c = Target(false);
    TPopupMenu* menu = Menu();
    c->SetPopupMenu(menu);
    const POINT screen = ScreenOf(c, {7, 9});
    // Opening the menu counts as handling: the answer is 1 although the handler left handled at
    // false.
    EXPECT_EQ(Request(c, screen), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"control 7,9", "popup"}));
    EXPECT_EQ(menu->PopupComponent(), c);
    EXPECT_EQ(menu->PopupPoint().x, screen.x);
    EXPECT_EQ(menu->PopupPoint().y, screen.y);
}

TEST_F(ControlContextTest, TheKeyboardsRequestOpensTheMenuAtTheTopLeftCorner) {
    TRecordingControl* c = Target(false);
    TPopupMenu* menu = Menu();
    c->SetPopupMenu(menu);
    // Windows uses the point (-1, -1) for a request made by keyboard. It reaches the handler as it
    // is, not converted to client coordinates.
    SendMessageA(c->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(c->Handle()), MAKELPARAM(-1, -1));
    EXPECT_EQ(events, (std::vector<std::string>{"control -1,-1", "popup"}));
    const POINT corner = ScreenOf(c, {0, 0});
    EXPECT_EQ(menu->PopupPoint().x, corner.x);
    EXPECT_EQ(menu->PopupPoint().y, corner.y);
}

TEST_F(ControlContextTest, WithoutMenuOrHandlerTheRequestGoesToTheParent) {
    TRecordingControl* c = Target(false);
    TPopupMenu* menu = Menu();
    // A menu that does not open by itself is passed over, so the request goes on as if the control
    // had none.
    menu->SetAutoPopup(false);
    c->SetPopupMenu(menu);
    Form()->FOnContextPopup = [this](TObject*, TPoint at, bool& handled) {
        events.push_back("form " + std::to_string(at.x) + "," + std::to_string(at.y));
        handled = true;
    };
    Request(c, ScreenOf(c, {7, 9}));
    // The same screen point seen from the form: the control's place (10, 20) plus (7, 9) gives
    // (17, 29).
    EXPECT_EQ(events, (std::vector<std::string>{"control 7,9", "form 17,29"})) << "in the form's client area";
}

TEST_F(ControlContextTest, TheMenuReferenceIsClearedWhenTheMenuGoes) {
    TRecordingControl* c = Target(false);
    auto* menu = new TPopupMenu(nullptr); // owned by no one: only the free notice tells the control
    c->SetPopupMenu(menu);
    delete menu;
    EXPECT_EQ(c->PopupMenu(), nullptr);
    Request(c, ScreenOf(c, {1, 1})); // no menu to open, nothing freed is touched
    EXPECT_EQ(events, (std::vector<std::string>{"control 1,1"}));
}

TEST_F(ControlContextTest, ReadingDirectionFollowsTheParentUntilSetOwn) {
    auto* panel = Make<TRecordingControl>();
    // Owned by the form but placed in the panel, so the checks can tell that the direction follows
    // the parent and not the owner.
    auto* inner = new TRecordingControl(Form());
    inner->SetParent(panel);
    EXPECT_EQ(inner->BiDiMode(), bdLeftToRight);
    Form()->SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(panel->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(inner->BiDiMode(), bdRightToLeft) << "handed down through the panel";
    // A value of its own ends the panel's following of the form, while inner still follows the
    // panel and takes the new value.
    panel->SetBiDiMode(bdRightToLeftReadingOnly);
    EXPECT_FALSE(panel->ParentBiDiMode());
    EXPECT_EQ(inner->BiDiMode(), bdRightToLeftReadingOnly);
    Form()->SetBiDiMode(bdLeftToRight);
    EXPECT_EQ(panel->BiDiMode(), bdRightToLeftReadingOnly);
    // Following again takes the form's present value at once and passes it on to inner.
    panel->SetParentBiDiMode(true);
    EXPECT_EQ(panel->BiDiMode(), bdLeftToRight);
    EXPECT_EQ(inner->BiDiMode(), bdLeftToRight);
    // Has no parent while the form changes, so right-to-left can reach it only through SetParent.
    auto* late = new TRecordingControl(Form());
    Form()->SetBiDiMode(bdRightToLeft);
    late->SetParent(panel);
    EXPECT_EQ(late->BiDiMode(), bdRightToLeft) << "taken when put into the parent";
}

} // namespace
} // namespace plush::test
