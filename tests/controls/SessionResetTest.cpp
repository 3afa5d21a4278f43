// A reset ends the session: every window still open gets WM_DESTROY and WM_NCDESTROY, so the
// controls free their per-window records, and nothing of the old session (capture, focus,
// timers, hover, caret, clipboard, queued and pending paints, the idle feeder) reaches the next.
#include <memory>

#include "StandardControlTest.h"
#include "platform/controls/StandardClasses.h"
#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/listbox/ListBox.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowManager.h"

namespace plush::test {
namespace {

int gTimerCalls = 0;
void CountTimer(HWND, UINT, UINT_PTR, DWORD) {
    ++gTimerCalls;
}

class SessionResetTest : public StandardControlTest {
  protected:
    // Opens a combo with enough rows for a scroll bar, drops it down (the list takes the
    // capture) and leaves every other kind of session state behind as well.
    void LeaveABusySession() {
        controls::RegisterStandardClasses();
        hook = [this](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (h == parent && (m == WM_DESTROY || m == WM_NCDESTROY)) parentEnd.push_back(m);
            return std::nullopt;
        };
        HWND combo = MakeChild("ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL, {10, 10, 150, 200}, 1);
        for (int i = 0; i < 30; ++i)
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("row"));
        comboRecord = controls::ComboBox::From(combo);
        SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
        user::PumpUntilIdle();
        ASSERT_NE(GetCapture(), nullptr);
        listRecord = controls::ListBox::From(GetCapture());
        ASSERT_FALSE(comboRecord.expired());
        ASSERT_FALSE(listRecord.expired());

        ASSERT_TRUE(CreateCaret(parent, nullptr, 2, 10));
        ASSERT_TRUE(ShowCaret(parent));
        ASSERT_NE(SetTimer(parent, 5, 10, CountTimer), 0u);
        ASSERT_NE(SetTimer(nullptr, 0, 10, CountTimer), 0u);
        TRACKMOUSEEVENT tme{sizeof tme, TME_HOVER, parent, 10};
        ASSERT_TRUE(TrackMouseEvent(&tme));
        ASSERT_NE(user::HoverTrackedWindow(), nullptr);
        ASSERT_TRUE(OpenClipboard(parent));
        user::SetClipboardText("left over");
        SetCursor(LoadCursorA(nullptr, IDC_HAND));
        InvalidateRect(parent, nullptr, TRUE);
        PostMessageA(parent, WM_USER, 0, 0);
        PostQuitMessage(3);
        leakedDC = GetDC(parent);
        ASSERT_NE(leakedDC, nullptr);
        user::SetIdleFeeder([this] {
            ++feederCalls;
            return false;
        });
    }

    std::vector<UINT> parentEnd;
    std::weak_ptr<controls::ComboBox> comboRecord;
    std::weak_ptr<controls::ListBox> listRecord;
    HDC leakedDC = nullptr;
    int feederCalls = 0;
};

TEST_F(SessionResetTest, DestroysTheOpenWindowsAndFreesTheirRecords) {
    LeaveABusySession();
    ASSERT_FALSE(HasFatalFailure());
    user::ResetForTests();
    EXPECT_EQ(parentEnd, (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_TRUE(comboRecord.expired());
    EXPECT_TRUE(listRecord.expired());
    EXPECT_TRUE(user::WindowManager::Instance().AllWindows().empty());
    // The DC left unreleased went with its session.
    EXPECT_EQ(GetObjectType(leakedDC), 0u);
    EXPECT_EQ(ReleaseDC(nullptr, leakedDC), 0);
}

TEST_F(SessionResetTest, TheNextSessionStartsClean) {
    LeaveABusySession();
    ASSERT_FALSE(HasFatalFailure());
    hook = nullptr;
    user::ResetForTests();
    user::UseHeadlessDisplay();
    gTimerCalls = 0;
    feederCalls = 0;

    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(user::HoverTrackedWindow(), nullptr);
    EXPECT_FALSE(ShowCaret(nullptr)); // no caret left to show
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(OpenClipboard(nullptr)); // no longer held open by the old session
    EXPECT_TRUE(CloseClipboard());
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    EXPECT_FALSE(GetClassInfoExA(nullptr, "ComboBox", &wc));

    // Time passes: nothing queued, pending or timed in the old session arrives.
    Headless().AdvanceTime(1000);
    MSG m;
    std::vector<UINT> arrived;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        arrived.push_back(m.message);
    EXPECT_TRUE(arrived.empty());
    user::PumpUntilIdle();
    EXPECT_EQ(gTimerCalls, 0);
    EXPECT_FALSE(user::FeedIdle());
    EXPECT_EQ(feederCalls, 0);
}

} // namespace
} // namespace plush::test
