// Bad input to a combo box: indexes out of range, missing buffers and strings,
// a huge string, refused heights, messages for an edit child it does not have,
// and a parent that destroys the combo while it is being notified.
#include "ComboTestSupport.h"

namespace plush::test {
namespace {

using ComboBadInput = ComboTest;

// Sends a combo messages it must refuse, then valid but extreme ones, and checks that its rows,
// selection and notices stay as they should. This style has no edit child, which is why the edit
// messages fail here and succeed on the CBS_DROPDOWN combo of the second test. The last test makes
// the parent's message hook destroy the combo in the middle of a mouse action.
constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL;

TEST_F(ComboBadInput, ErrorsAndNoOps) {
    HWND combo = MakeCombo(kList);
    AddRows(combo, 3);
    Send(combo, CB_SETCURSEL, 1);
    char buffer[64];
    struct Case {
        const char* name;
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT expected;
    };
    // Rows are 0 to 2, so 3 is the first bad index, but inserting at 3 would be a valid append and
    // that case uses 5. WPARAM -1 is a bad row for CB_GETLBTEXT, the selection field for
    // CB_SETITEMHEIGHT, and a search from the top for the find and select messages.
    const Case cases[] = {
        {"text of a row past the end", CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(buffer), CB_ERR},
        {"text of row -1", CB_GETLBTEXT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(buffer), CB_ERR},
        {"text without a buffer", CB_GETLBTEXT, 0, 0, CB_ERR},
        {"text length past the end", CB_GETLBTEXTLEN, 7, 0, CB_ERR},
        {"item data past the end", CB_GETITEMDATA, 3, 0, CB_ERR},
        {"set item data past the end", CB_SETITEMDATA, 3, 5, CB_ERR},
        {"insert past the end", CB_INSERTSTRING, 5, reinterpret_cast<LPARAM>("x"), CB_ERR},
        {"delete past the end", CB_DELETESTRING, 3, 0, CB_ERR},
        {"field height 0", CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 0, CB_ERR},
        {"field height 256", CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 256, CB_ERR},
        {"minimum visible 0", CB_SETMINVISIBLE, 0, 0, FALSE},
        {"select a string that is not there", CB_SELECTSTRING, static_cast<WPARAM>(-1),
         reinterpret_cast<LPARAM>("zzz"), CB_ERR},
        {"find a null string", CB_FINDSTRING, static_cast<WPARAM>(-1), 0, CB_ERR},
        {"no edit: limit text", CB_LIMITTEXT, 5, 0, CB_ERR},
        {"no edit: get edit selection", CB_GETEDITSEL, 0, 0, CB_ERR},
        {"no edit: set edit selection", CB_SETEDITSEL, 0, MAKELPARAM(0, 2), CB_ERR},
        {"dropped rect without a record", CB_GETDROPPEDCONTROLRECT, 0, 0, CB_ERR},
        {"info without a record", CB_GETCOMBOBOXINFO, 0, 0, FALSE},
        {"set the text of a selection-only combo to no row", WM_SETTEXT, 0, reinterpret_cast<LPARAM>("nope"),
         CB_ERR},
    };
    // The cases share one combo, so count and selection are checked after each message; a change
    // made by one would also upset the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Send(combo, c.msg, c.w, c.l), c.expected);
        EXPECT_EQ(Send(combo, CB_GETCOUNT), 3);
        EXPECT_EQ(Send(combo, CB_GETCURSEL), 1);
    }
    // Covers the whole run so far, including the CB_SETCURSEL at the start: a selection made by
    // message sends no notice.
    EXPECT_TRUE(Codes(combo).empty());
    // A selection past the end clears it, and says so.
    EXPECT_EQ(Send(combo, CB_SETCURSEL, 3), CB_ERR);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(Send(combo, CB_ADDSTRING, 0, 0), 3); // a null string is an empty row
    EXPECT_EQ(Send(combo, CB_GETLBTEXTLEN, 3), 0);
    // 8388608 characters is a multiple of 65536, so a length cut to 16 bits would read 0.
    std::string huge(8 << 20, 'x');
    EXPECT_EQ(AddString(combo, huge.c_str()), 4);
    EXPECT_EQ(Send(combo, CB_GETLBTEXTLEN, 4), static_cast<LRESULT>(huge.size()));
    Send(combo, CB_SETCURSEL, 4);
    user::PumpUntilIdle(); // the field draws the huge string, cut with an ellipsis
    EXPECT_EQ(GetWindowTextLengthA(combo), static_cast<int>(huge.size()));
}

TEST_F(ComboBadInput, EditChildTakesTheEditMessages) {
    HWND combo = MakeCombo(CBS_DROPDOWN | CBS_HASSTRINGS | WS_VSCROLL);
    // The limit must be set before typing: of the six characters typed, only the first three get
    // in.
    EXPECT_EQ(Send(combo, CB_LIMITTEXT, 3), TRUE);
    SetFocus(combo);
    Type("abcdef");
    char text[16] = {};
    GetWindowTextA(combo, text, sizeof text);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(Send(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 2)), TRUE);
    // With no pointers passed, the answer comes packed in the result, start in the low word and
    // end in the high word.
    LRESULT sel = Send(combo, CB_GETEDITSEL);
    EXPECT_EQ(LOWORD(sel), 1);
    EXPECT_EQ(HIWORD(sel), 2);
}

TEST_F(ComboBadInput, ParentDestroysTheComboWhileNotified) {
    // A new combo is needed for each code because the previous one has been destroyed. The codes
    // cover the opening click and the three notices of choosing a row.
    for (WORD code : {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}) {
        SCOPED_TRACE(code);
        HWND combo = MakeCombo(kList);
        AddRows(combo, 5);
        // The hook holds combo by reference, and combo lives for one pass of the loop, so the hook
        // must be cleared before the pass ends.
        hook = [&, code](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            if (m == WM_COMMAND && HIWORD(w) == code && reinterpret_cast<HWND>(l) == combo)
                DestroyWindow(combo);
            return std::nullopt;
        };
        ClickAt(combo, 60, 10);
        // For CBN_DROPDOWN the first click has already destroyed the combo, and there is no list
        // left to ask for.
        if (IsWindow(combo)) ClickAt(ListOf(combo), 30, 50);
        EXPECT_FALSE(IsWindow(combo));
        // An open list holds the mouse capture, so destroying the combo halfway must also give it
        // up.
        EXPECT_EQ(GetCapture(), nullptr);
        hook = nullptr;
    }
}

} // namespace
} // namespace plush::test
