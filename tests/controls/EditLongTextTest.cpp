// A key typed into a long text costs what the key changes, not what the text holds: the
// edit measures, compares and moves as much per key at 20 000 characters as at 2 000, and
// an editable combo does not fetch a text longer than every row to look it up in its list.
// The measure is the work the edit reports and the bytes read out of it, never a time.
#include <functional>

#include "platform/controls/edit/Edit.h"
#include "platform/controls/edit/EditControl.h"
#include "platform/controls/edit/EditMetrics.h"
#include "platform/user/User.h"
#include "tests/controls/ComboTestSupport.h"

namespace plush::test {
namespace {

class EditLongText : public ComboTest {
  public:
    static std::size_t WorkOf(HWND edit) { return controls::FindEditControl(edit)->Metrics().WorkDone(); }

    // The edit's work for each of `keys` keys typed at the end of a text of `length` characters.
    std::vector<std::size_t> WorkPerKey(HWND edit, std::size_t length, int keys) {
        const std::string text(length, 'w');
        SetWindowTextA(edit, text.c_str());
        SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(-2), -2); // the caret at the end
        user::PumpUntilIdle();
        std::vector<std::size_t> work;
        for (int k = 0; k < keys; ++k) {
            const std::size_t before = WorkOf(edit);
            Type("k");
            work.push_back(WorkOf(edit) - before);
        }
        return work;
    }

    // Bytes the edit hands out through WM_GETTEXT while `act` runs.
    std::size_t BytesReadOut(HWND edit, const std::function<void()>& act) {
        std::size_t bytes = 0;
        const WNDPROC old = WNDPROC(GetWindowLongA(edit, GWL_WNDPROC));
        const WNDPROC counting = user::RegisterProcedure([&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            const LRESULT r = CallWindowProcA(old, h, m, w, l);
            if (m == WM_GETTEXT && r > 0) bytes += static_cast<std::size_t>(r);
            return r;
        });
        SetWindowLongA(edit, GWL_WNDPROC, static_cast<LONG_PTR>(counting));
        act();
        SetWindowLongA(edit, GWL_WNDPROC, static_cast<LONG_PTR>(old));
        user::RetireProcedure(counting);
        return bytes;
    }
};

TEST_F(EditLongText, AKeysWorkDoesNotGrowWithTheText) {
    HWND edit = CreateWindowExA(0, controls::kEditClassName, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10,
                                10, 200, 20, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    SetFocus(edit);
    const std::vector<std::size_t> shorter = WorkPerKey(edit, 2000, 8);
    const std::vector<std::size_t> longer = WorkPerKey(edit, 20000, 8);
    EXPECT_EQ(longer, shorter);
    for (std::size_t w : longer)
        EXPECT_LT(w, 16u) << "a key at the end of the text touches a few positions";
    EXPECT_EQ(GetWindowTextLengthA(edit), 20008);
    // Undo puts back only the last key, also in the long text.
    SendMessageA(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(GetWindowTextLengthA(edit), 20007);
}

TEST_F(EditLongText, AComboDoesNotReadATextLongerThanEveryRow) {
    HWND combo = MakeCombo(CBS_DROPDOWN | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_VSCROLL);
    AddRows(combo, 4);
    Send(combo, CB_LIMITTEXT, 0);
    HWND edit = EditOf(combo);
    SetFocus(combo);
    // A short text is looked up in the list, so it is read.
    EXPECT_GT(BytesReadOut(edit, [&] { Type("R"); }), 0u);
    const std::vector<std::size_t> shorter = WorkPerKey(edit, 2000, 8);
    const std::vector<std::size_t> longer = WorkPerKey(edit, 20000, 8);
    EXPECT_EQ(longer, shorter);
    EXPECT_EQ(BytesReadOut(edit, [&] { Type("abc"); }), 0u);
    EXPECT_EQ(GetWindowTextLengthA(combo), 20011);
}

} // namespace
} // namespace plush::test
