// The host chain: object instances as window procedures, the path of a message
// through MainWndProc → WndProc → Dispatch → the window's own procedure, and a
// parent handing its children's notifications back to them as CN_*.
#include "ControlTestSupport.h"

#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::test {
namespace {

// Sends messages to real windows and checks in a control's Log what arrived and in which form. One
// path leads into the control itself, from the installed window procedure through the class
// library to the window's original procedure. The other leads through the form, which receives a
// child's WM_ notification and hands it to that child as the matching CN_ message. Making and
// filling windows causes messages too, so several tests clear Log just before the step they
// measure.
class ControlReflectionTest : public ControlTest {};

TEST_F(ControlReflectionTest, ObjectInstanceInstalledWithSetWindowLongForwardsWithCallWindowProc) {
    auto* control = Make<TRecordingControl>();
    HWND window = control->Handle();
    std::vector<UINT> seen;
    // The thunk captures this by reference before it has a value, so no message may reach the
    // thunk until SetWindowLongA has returned the old procedure.
    WNDPROC previous;
    WNDPROC thunk = MakeObjectInstance([&](TMessage& m) {
        seen.push_back(m.Msg);
        m.Result = CallWindowProcA(previous, window, m.Msg, m.WParam, m.LParam);
        // The extra 100 marks an answer that came back through the thunk: the default 0 arrives at
        // the sender as 100.
        if (m.Msg == WM_USER + 1) m.Result += 100;
    });
    previous = WNDPROC(SetWindowLongA(window, GWL_WNDPROC, static_cast<LONG_PTR>(thunk)));
    EXPECT_EQ(previous, control->ObjectInstance());

    control->Log.Clear();
    EXPECT_EQ(SendMessageA(window, WM_USER + 1, 7, 9), 100); // the default procedure answers 0
    EXPECT_EQ(seen, std::vector<UINT>{WM_USER + 1});
    ASSERT_EQ(control->Log.Of(WM_USER + 1).size(), 1u);
    EXPECT_EQ(control->Log.Of(WM_USER + 1)[0], (Seen{WM_USER + 1, 7, 9}));

    // Perform enters at WndProc: the procedure in front of the window is not on its way.
    control->Perform(WM_USER + 2, 0, 0);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(control->Log.Count(WM_USER + 2), 1);

    // A retired instance answers 0 and reaches nothing.
    FreeObjectInstance(thunk);
    EXPECT_EQ(SendMessageA(window, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(seen.size(), 1u);
    // The control's own procedure is put back, because the window lives on after the thunk is
    // retired and its later messages must reach the control again.
    SetWindowLongA(window, GWL_WNDPROC, static_cast<LONG_PTR>(previous));
}

TEST_F(ControlReflectionTest, ComboWindowIsTheSystemClassReachedThroughDefaultHandler) {
    auto* combo = Make<TRecordingCombo>();
    HWND window = combo->Handle();
    WNDCLASSEXA system{};
    // Describes the class as the system registered it, so its procedure can be compared with the
    // one the control keeps as DefWndProc.
    ASSERT_TRUE(GetClassInfoExA(nullptr, "COMBOBOX", &system));
    EXPECT_EQ(combo->DefWndProc(), system.lpfnWndProc);
    EXPECT_EQ(WNDPROC(GetWindowLongA(window, GWL_WNDPROC)), combo->ObjectInstance());
    combo->Items()->Add("one");
    // The native combo answers what the class library does not handle.
    EXPECT_EQ(combo->Perform(CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(combo->Log.Count(CB_GETCOUNT), 1);
}

// One message sent to the form and what the child should get from it. With foreignWindow set, the
// message names a button that belongs to no control, so the form has nobody to hand it to.
struct ReflectionCase {
    const char* name;
    UINT sent;
    UINT expected; // what the child's Dispatch sees; 0: nothing
    bool foreignWindow = false;
};

class ReflectionTable : public ControlReflectionTest, public ::testing::WithParamInterface<ReflectionCase> {};

TEST_P(ReflectionTable, ParentHandsNotificationToChild) {
    const ReflectionCase& c = GetParam();
    auto* child = Make<TRecordingControl>();
    auto* other = Make<TRecordingControl>(10, 60);
    HWND target = child->Handle();
    // The second control needs a real window as well; without one, its silence would prove
    // nothing.
    other->Handle();
    HWND foreign = CreateWindowExA(0, "Button", "x", WS_CHILD, 0, 0, 10, 10, Form()->Handle(), nullptr,
                                   nullptr, nullptr);
    if (c.foreignWindow) target = foreign;

    DRAWITEMSTRUCT dis{ODT_COMBOBOX, 0, 3, ODA_DRAWENTIRE, 0, target, nullptr, {}, 0};
    // This structure has no field for a window, unlike DRAWITEMSTRUCT, so the control id is what
    // leads back to the child.
    MEASUREITEMSTRUCT mis{ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID(target)), 0xFFFFFFFFu, 0, 0, 0};
    WPARAM wParam = MAKEWPARAM(0, CBN_SELCHANGE);
    LPARAM lParam = reinterpret_cast<LPARAM>(target);
    // The default pair fits WM_COMMAND, with the window in lParam. Draw and measure requests carry
    // a pointer to their structure there instead.
    if (c.sent == WM_DRAWITEM) wParam = 0, lParam = reinterpret_cast<LPARAM>(&dis);
    if (c.sent == WM_MEASUREITEM) wParam = 0, lParam = reinterpret_cast<LPARAM>(&mis);
    // The colour messages carry a device context here; 0 is enough, since only the delivery is
    // checked.
    if (c.sent == WM_CTLCOLOREDIT || c.sent == WM_CTLCOLORSTATIC) wParam = 0;

    child->Log.Clear();
    other->Log.Clear();
    SendMessageA(Form()->Handle(), c.sent, wParam, lParam);
    EXPECT_EQ(other->Log.Numbers(), std::vector<UINT>{}) << "only the named child hears of it";
    if (!c.expected) {
        EXPECT_EQ(child->Log.Numbers(), std::vector<UINT>{});
        return;
    }
    // The whole list is compared, so the child must get the CN_ message once and not the WM_
    // message beside it.
    ASSERT_EQ(child->Log.Numbers(), std::vector<UINT>{c.expected});
    // Reflection changes only the message number; both parameters arrive as they were sent.
    EXPECT_EQ(child->Log.Of(c.expected)[0].wParam, wParam);
    EXPECT_EQ(child->Log.Of(c.expected)[0].lParam, lParam);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ReflectionTable,
    ::testing::Values(ReflectionCase{"Command", WM_COMMAND, CN_COMMAND},
                      ReflectionCase{"DrawItem", WM_DRAWITEM, CN_DRAWITEM},
                      ReflectionCase{"MeasureSelectionField", WM_MEASUREITEM, CN_MEASUREITEM},
                      ReflectionCase{"CtlColorEdit", WM_CTLCOLOREDIT, CN_CTLCOLOREDIT},
                      ReflectionCase{"CtlColorStatic", WM_CTLCOLORSTATIC, CN_CTLCOLORSTATIC},
                      ReflectionCase{"CommandOfForeignWindow", WM_COMMAND, 0, true},
                      ReflectionCase{"DrawItemOfForeignWindow", WM_DRAWITEM, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlReflectionTest, ChildAnswerIsParentsAnswer) {
    auto* child = Make<TRecordingControl>();
    HWND window = child->Handle();
    HDC dc = GetDC(window);
    LRESULT brush = SendMessageA(Form()->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(window));
    // The child's brush comes back as the form's result, which is where the sender of a colour
    // message looks for it.
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(child->Brush()->Handle()));
    ReleaseDC(window, dc);
}

// The rows' measure requests come from the list through the combo's own window,
// so a control sees them as WM_MEASUREITEM; the native combo passes them on to
// the parent, which reflects them; the selection field's comes from the parent only.
TEST_F(ControlReflectionTest, OwnerDrawCombosMeasureRequestsArriveBothWays) {
    auto* combo = Make<TRecordingCombo>();
    // The style is chosen before the window is made, so the creation itself already brings a
    // measure request.
    combo->SetStyle(csOwnerDrawVariable);
    combo->Handle();
    // At creation the native combo asks for the height of its selection field, item 0xFFFFFFFF.
    // That request goes to the parent, so the control sees it as CN_MEASUREITEM alone.
    const std::vector<Seen> creation = combo->Log.Of(CN_MEASUREITEM);
    ASSERT_EQ(creation.size(), 1u);
    EXPECT_EQ(creation[0].itemID, 0xFFFFFFFFu);
    EXPECT_EQ(combo->Log.Count(WM_MEASUREITEM), 0);

    combo->Log.Clear();
    combo->Items()->Add("a");
    combo->Items()->Add("b");
    std::vector<UINT> rows, reflected;
    for (const Seen& s : combo->Log.Of(WM_MEASUREITEM))
        rows.push_back(s.itemID);
    for (const Seen& s : combo->Log.Of(CN_MEASUREITEM))
        reflected.push_back(s.itemID);
    // With variable heights each added row is measured once, and that one request shows up in both
    // lists: as WM_ at the combo's window and as CN_ after the parent has reflected it.
    EXPECT_EQ(rows, (std::vector<UINT>{0, 1}));
    EXPECT_EQ(reflected, (std::vector<UINT>{0, 1}));
}

TEST_F(ControlReflectionTest, OwnerDrawnSelectionFieldIsDrawnThroughCnDrawItem) {
    auto* combo = Make<TRecordingCombo>();
    combo->SetStyle(csOwnerDrawFixed);
    combo->Items()->Add("a");
    // Lets the painting caused by the setup run first, so that the cleared log then holds what
    // Invalidate() brings.
    Pump();
    combo->Log.Clear();
    combo->Invalidate();
    Pump();
    // The number of paints is not fixed, so one or more will do. No row is selected, which is why
    // the selection field reports item 0xFFFFFFFF.
    ASSERT_GE(combo->Log.Count(CN_DRAWITEM), 1);
    EXPECT_EQ(combo->Log.Of(CN_DRAWITEM)[0].itemID, 0xFFFFFFFFu);
}

TEST_F(ControlReflectionTest, ErrorInAHandlerGoesToTheApplicationsHandler) {
    auto* control = Make<TRecordingControl>();
    control->FOnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
        throw EInvalidOperation("handler failed");
    };
    std::vector<std::string> caught;
    // Application outlives this test and the new handler refers to local variables, so the old one
    // is saved and put back before the results are checked.
    TExceptionEvent saved = Application->FOnException;
    Application->FOnException = [&](TObject* sender, Exception* e) {
        caught.push_back(e->Message());
        EXPECT_EQ(sender, control);
    };
    // Returns normally although the handler throws: the exception is caught on the control's side
    // of the call and passed on with the control as sender.
    SendMessageA(control->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    Application->FOnException = saved;
    EXPECT_EQ(caught, std::vector<std::string>{"handler failed"});
    // An error in a handler must not cost the control its window.
    EXPECT_TRUE(IsWindow(control->Handle()));
}

} // namespace
} // namespace plush::test
