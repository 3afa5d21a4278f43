// Changing an edit's text: clipboard round trips and undo, typing against the
// limit, the order of EN_UPDATE and EN_CHANGE, letter case, read-only and
// password fields, colours from the parent, and bad input.
#include "platform/controls/edit/EditControl.h"
#include "tests/controls/StandardControlTest.h"

namespace plush::test {
namespace {

// Drives a live edit control with keys, messages and the clipboard, then checks its text, its
// notification codes and its pixels. MakeEdit builds the field, sets font and focus and clears the
// notes, so a test sees just the codes that its own actions cause. The clipboard steps run in
// order on one field, while each letter case and alignment row gets a field of its own. Tests that
// must look or act in the middle of a parent message install a hook, which returns a value to
// answer the message or nullopt to leave it.
class EditEditingTest : public StandardControlTest {
  public:
    HWND MakeEdit(const char* text, DWORD style = ES_AUTOHSCROLL, RECT r = {10, 10, 210, 30}) {
        HWND e = MakeChild(controls::kEditClassName, text, style, r);
        SendMessageA(e, WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), TRUE);
        SetFocus(e);
        user::PumpUntilIdle();
        // SetFocus makes the control send EN_SETFOCUS, so the notes are emptied last; otherwise
        // that code would lead the lists the tests compare.
        notes.clear();
        return e;
    }
    // Held by the fixture because the control goes on using the handle after MakeEdit returns. Its
    // one advance for every character lets the alignment cases compute caret positions.
    MonoFont font;
};

// Each step states the whole text and the whole clipboard afterwards, so a cut that does only half
// its work is caught. The plain function pointer allows no captures, hence the fixture and the
// window as arguments.
struct ClipboardStep {
    const char* what;
    void (*act)(EditEditingTest&, HWND);
    const char* text;
    const char* clipboard;
};

// One sequence, each step on the result of the one before.
const ClipboardStep kClipboardSteps[] = {
    {"select 'world', Ctrl+C",
     [](EditEditingTest& t, HWND e) {
         // The end is exclusive: bytes 6 to 11 of "hello world" are "world".
         SendMessageA(e, EM_SETSEL, 6, 11);
         t.Key('C', StandardControlTest::kCtrl);
     },
     "hello world", "world"},
    {"Ctrl+X", [](EditEditingTest& t, HWND) { t.Key('X', StandardControlTest::kCtrl); }, "hello ", "world"},
    {"Home, Ctrl+V",
     [](EditEditingTest& t, HWND) {
         t.Key(VK_HOME);
         t.Key('V', StandardControlTest::kCtrl);
     },
     "worldhello ", "world"},
    {"Ctrl+Z undoes the paste", [](EditEditingTest& t, HWND) { t.Key('Z', StandardControlTest::kCtrl); },
     "hello ", "world"},
    {"Ctrl+Z again redoes it", [](EditEditingTest& t, HWND) { t.Key('Z', StandardControlTest::kCtrl); },
     "worldhello ", "world"},
    {"select 'hello', Shift+Delete cuts",
     [](EditEditingTest& t, HWND e) {
         // The text is now "worldhello ", so bytes 5 to 10 are "hello". Cutting them leaves the
         // caret at 5, where the next step pastes.
         SendMessageA(e, EM_SETSEL, 5, 10);
         t.Key(VK_DELETE, StandardControlTest::kShift);
     },
     "world ", "hello"},
    {"Shift+Insert pastes at the caret",
     [](EditEditingTest& t, HWND) { t.Key(VK_INSERT, StandardControlTest::kShift); }, "worldhello ", "hello"},
    {"select all, Ctrl+Insert copies",
     [](EditEditingTest& t, HWND) {
         // This selection must outlast the copy, because the WM_CLEAR step after it deletes the
         // selection without making one.
         t.Key('A', StandardControlTest::kCtrl);
         t.Key(VK_INSERT, StandardControlTest::kCtrl);
     },
     "worldhello ", "worldhello "},
    {"WM_CLEAR deletes without copying", [](EditEditingTest&, HWND e) { SendMessageA(e, WM_CLEAR, 0, 0); },
     "", "worldhello "},
    {"WM_PASTE into the empty field", [](EditEditingTest&, HWND e) { SendMessageA(e, WM_PASTE, 0, 0); },
     "worldhello ", "worldhello "},
    {"EM_UNDO", [](EditEditingTest&, HWND e) { SendMessageA(e, EM_UNDO, 0, 0); }, "", "worldhello "},
};

TEST_F(EditEditingTest, ClipboardRoundTrips) {
    HWND e = MakeEdit("hello world");
    user::SetClipboardText("");
    // Steps can't be reordered or run alone; after one failure the later ones may fail only
    // because they start from the wrong text.
    for (const ClipboardStep& step : kClipboardSteps) {
        step.act(*this, e);
        EXPECT_EQ(Text(e), step.text) << step.what;
        EXPECT_EQ(user::GetClipboardText(), step.clipboard) << step.what;
    }
}

TEST_F(EditEditingTest, UndoIsOneLevelAndCanBeEmptied) {
    HWND e = MakeEdit("");
    EXPECT_FALSE(SendMessageA(e, EM_CANUNDO, 0, 0));
    Type("ab");
    EXPECT_TRUE(SendMessageA(e, EM_CANUNDO, 0, 0));
    Key('Z', kCtrl);
    EXPECT_EQ(Text(e), "a"); // only the last change goes
    // After Ctrl+Z the buffer holds the way back, as the redo step above shows. Without emptying
    // it, EM_UNDO would succeed and bring the "b" back.
    SendMessageA(e, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessageA(e, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(e), "a");
}

// The undo record names the span its change replaced; a change that may not be undone moves
// the text under it, so the record goes (an undo would put the old span in the wrong place).
TEST_F(EditEditingTest, AChangeThatMayNotBeUndoneEmptiesTheUndo) {
    HWND e = MakeEdit("");
    Type("abc");
    SendMessageA(e, EM_SETSEL, 0, 0);
    SendMessageA(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(">>"));
    EXPECT_FALSE(SendMessageA(e, EM_CANUNDO, 0, 0));
    EXPECT_FALSE(SendMessageA(e, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(e), ">>abc");
    Type("!"); // a key typed after it may be undone again
    Key('Z', kCtrl);
    EXPECT_EQ(Text(e), ">>abc");
    Key('Z', kCtrl); // and redone
    EXPECT_EQ(Text(e), ">>!abc");
}

TEST_F(EditEditingTest, PastedLineBreakEndsTheLine) {
    HWND e = MakeEdit("");
    // The field lacks ES_MULTILINE, so the paste stops before the carriage return and drops the
    // rest.
    user::SetClipboardText("first\r\nsecond");
    Key('V', kCtrl);
    EXPECT_EQ(Text(e), "first");
}

TEST_F(EditEditingTest, TypingStopsAtTheLimitWithMaxText) {
    HWND e = MakeEdit("");
    SendMessageA(e, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 5);
    Type("abcdefg");
    EXPECT_EQ(Text(e), "abcde");
    std::vector<WORD> want;
    for (int i = 0; i < 5; ++i)
        want.insert(want.end(), {EN_UPDATE, EN_CHANGE});
    // An accepted character sends EN_UPDATE and EN_CHANGE, a refused one EN_MAXTEXT alone: seven
    // keys against a limit of 5 give five pairs and then two EN_MAXTEXT.
    want.insert(want.end(), {EN_MAXTEXT, EN_MAXTEXT});
    EXPECT_EQ(Codes(e), want);
}

TEST_F(EditEditingTest, PasteIsCutToTheLimit) {
    HWND e = MakeEdit("ab");
    SendMessageA(e, EM_LIMITTEXT, 5, 0);
    SendMessageA(e, EM_SETSEL, 2, 2);
    notes.clear();
    user::SetClipboardText("123456");
    SendMessageA(e, WM_PASTE, 0, 0);
    // Two of the five bytes are taken, so three of the six pasted characters fit. Unlike refused
    // typing, a cut paste still changes the text, and EN_MAXTEXT comes before the update pair.
    EXPECT_EQ(Text(e), "ab123");
    EXPECT_EQ(Codes(e), (std::vector<WORD>{EN_MAXTEXT, EN_UPDATE, EN_CHANGE}));
}

TEST_F(EditEditingTest, LimitCountsBytesAndNeverSplitsACodePoint) {
    HWND e = MakeEdit("");
    SendMessageA(e, EM_LIMITTEXT, 4, 0);
    // The first sign uses three of the four bytes. The second would need three more, so it is
    // refused whole and the last byte stays free.
    Type("\xE2\x82\xAC\xE2\x82\xAC"); // two euro signs, three bytes each
    EXPECT_EQ(Text(e), "\xE2\x82\xAC");
}

TEST_F(EditEditingTest, LimitZeroMeansTheLargest) {
    HWND e = MakeEdit("");
    // The starting limit is checked first, so that zero is seen to raise it and not just to
    // restore it.
    EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 30000);
    SendMessageA(e, EM_LIMITTEXT, 0, 0);
    EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
}

// Counts pixels that differ from the field's white, read from the window's own pixels.
int InkIn(HWND e) {
    // Reads what is on the window now. Pumping messages here would paint a pending change and
    // spoil the reading taken at EN_UPDATE. The loops cover the 200 by 20 pixels of MakeEdit's
    // default rectangle.
    HDC dc = GetDC(e);
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x)
            if (GetPixel(dc, x, y) != GetSysColor(COLOR_WINDOW)) ++ink;
    ReleaseDC(e, dc);
    return ink;
}

TEST_F(EditEditingTest, UpdateComesBeforeTheChangeIsShownAndChangeAfter) {
    HWND e = MakeEdit("");
    SendMessageA(e, WM_SETFOCUS, 0, 0);
    HideCaret(e);                           // the caret's own pixels are not text
    std::vector<std::pair<WORD, int>> seen; // code, ink pixels at that moment
    std::vector<std::string> texts;
    // The hook runs while the control is still inside its change, which is the only time the
    // states at EN_UPDATE and EN_CHANGE can be told apart.
    hook = [&](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && reinterpret_cast<HWND>(l) == e) {
            seen.push_back({HIWORD(w), InkIn(e)});
            texts.push_back(Text(e));
        }
        return std::nullopt;
    };
    Type("W");
    // Fatal, because the checks below index both vectors, which grow together.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, EN_UPDATE);
    EXPECT_EQ(seen[0].second, 0) << "nothing is shown yet at EN_UPDATE";
    EXPECT_EQ(texts[0], "W") << "but the text is already there";
    EXPECT_EQ(seen[1].first, EN_CHANGE);
    EXPECT_GT(seen[1].second, 0) << "the letter is on the screen at EN_CHANGE";
}

TEST_F(EditEditingTest, FocusNotifications) {
    HWND e = MakeEdit("x");
    HWND other = MakeChild(controls::kEditClassName, "", 0, {10, 40, 100, 60}, 8);
    notes.clear();
    SetFocus(other);
    SetFocus(e);
    // Codes picks out one sender, so each list proves the order within a field but not between the
    // two.
    EXPECT_EQ(Codes(e), (std::vector<WORD>{EN_KILLFOCUS, EN_SETFOCUS}));
    EXPECT_EQ(Codes(other), (std::vector<WORD>{EN_SETFOCUS, EN_KILLFOCUS}));
}

TEST_F(EditEditingTest, SetTextAndReplaceSelNotify) {
    HWND e = MakeEdit("abc");
    SetWindowTextA(e, "xyz");
    SendMessageA(e, EM_SETSEL, 1, 2);
    // TRUE asks for an undoable replacement, which the EM_UNDO below depends on.
    SendMessageA(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("--"));
    EXPECT_EQ(Text(e), "x--z");
    // The "y" at 1 to 2 gives way to two dashes and the caret ends behind them, at 1 + 2 = 3.
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{3}, DWORD{3}));
    EXPECT_EQ(Codes(e), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    EXPECT_TRUE(SendMessageA(e, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(e), "xyz");
}

// The name becomes part of the test's name, so it must be unique in the table and made of
// characters that GoogleTest accepts there.
struct CaseCase {
    const char* name;
    DWORD style;
    const char* typed;
    const char* want;
};

// The two-byte letters show that conversion goes by code point: changing ASCII bytes alone would
// leave ñ and д as typed.
const CaseCase kCaseCases[] = {
    {"Upper", ES_UPPERCASE, "ab\xC3\xB1\xD0\xB4z", "AB\xC3\x91\xD0\x94Z"}, // ñ → Ñ, д → Д
    {"Lower", ES_LOWERCASE, "AB\xC3\x91\xD0\x94Z", "ab\xC3\xB1\xD0\xB4z"},
    {"AsTyped", 0, "aB", "aB"},
    {"NumberTakesDigitsOnly", ES_NUMBER, "1a2-3", "123"},
};

class EditCaseCases : public EditEditingTest, public ::testing::WithParamInterface<CaseCase> {};

TEST_P(EditCaseCases, TypedTextIsConverted) {
    // Passing a style replaces MakeEdit's default, so ES_AUTOHSCROLL has to be added back for the
    // text not to be bound by the field's width.
    HWND e = MakeEdit("", ES_AUTOHSCROLL | GetParam().style);
    Type(GetParam().typed);
    EXPECT_EQ(Text(e), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Edit, EditCaseCases, ::testing::ValuesIn(kCaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditEditingTest, ReadOnlyTakesNoTypingButCopies) {
    HWND e = MakeEdit("fixed", ES_AUTOHSCROLL | ES_READONLY);
    user::SetClipboardText("before");
    Type("x");
    Key(VK_BACK);
    Key(VK_DELETE);
    // The selection has to survive the refused cut and paste, since the Ctrl+C at the end copies
    // it.
    Key('A', kCtrl);
    Key('X', kCtrl);
    Key('V', kCtrl);
    EXPECT_EQ(Text(e), "fixed");
    EXPECT_EQ(user::GetClipboardText(), "before") << "a read-only field does not cut";
    Key('C', kCtrl);
    EXPECT_EQ(user::GetClipboardText(), "fixed");
}

TEST_F(EditEditingTest, PasswordIsNeverCopied) {
    HWND e = MakeEdit("secret", ES_AUTOHSCROLL | ES_PASSWORD);
    user::SetClipboardText("before");
    // With everything selected, an unchanged clipboard means that the copy was refused, not that
    // there was nothing to copy.
    Key('A', kCtrl);
    Key('C', kCtrl);
    EXPECT_EQ(user::GetClipboardText(), "before");
    EXPECT_EQ(Text(e), "secret");
    EXPECT_EQ(SendMessageA(e, EM_GETPASSWORDCHAR, 0, 0), 0x25CF);
}

TEST_F(EditEditingTest, ColorsComeFromTheParent) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    hook = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_CTLCOLOREDIT) return reinterpret_cast<LRESULT>(red);
        return std::nullopt;
    };
    HWND e = MakeEdit("abc");
    colorRequests.clear();
    InvalidateRect(e, nullptr, TRUE);
    user::PumpUntilIdle();
    EXPECT_EQ(colorRequests, (std::vector<UINT>{WM_CTLCOLOREDIT}));
    HDC dc = GetDC(e);
    EXPECT_EQ(GetPixel(dc, 150, 1), RGB(255, 0, 0));
    ReleaseDC(e, dc);

    // Read-only and disabled fields ask as static text does.
    SendMessageA(e, EM_SETREADONLY, TRUE, 0);
    colorRequests.clear();
    user::PumpUntilIdle();
    EXPECT_EQ(colorRequests, (std::vector<UINT>{WM_CTLCOLORSTATIC}));
    SendMessageA(e, EM_SETREADONLY, FALSE, 0);
    EnableWindow(e, FALSE);
    colorRequests.clear();
    user::PumpUntilIdle();
    EXPECT_EQ(colorRequests, (std::vector<UINT>{WM_CTLCOLORSTATIC}));
    DeleteObject(red);
}

struct AlignCase {
    const char* name;
    DWORD style;
    int (*caretAtEnd)(int advance); // for "ab" in a 200-wide field: the text area is x 1 to 199
};

// One column is kept for the caret, so right-aligned text ends at 198. With an advance of 8, the
// left caret is at 1 + 16 = 17 and the centred one at 1 + 181 / 2 + 16 = 107, the half rounded
// down.
const AlignCase kAlignCases[] = {
    {"Left", ES_LEFT, [](int a) { return 1 + 2 * a; }},
    {"Right", ES_RIGHT, [](int) { return 198; }},
    {"Centre", ES_CENTER, [](int a) { return 1 + (198 - 2 * a - 1) / 2 + 2 * a; }},
};

class EditAlignCases : public EditEditingTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(EditAlignCases, ShortTextIsPlacedByTheAlignment) {
    HWND e = MakeEdit("ab", GetParam().style);
    SendMessageA(e, EM_SETSEL, 2, 2);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, GetParam().caretAtEnd(font.Advance()));
}

INSTANTIATE_TEST_SUITE_P(Edit, EditAlignCases, ::testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditEditingTest, BorderedFieldIsFlatAndBlueWhileFocused) {
    // Created without MakeEdit so that it starts without the focus and shows its resting border
    // first.
    HWND e = CreateWindowExA(WS_EX_CLIENTEDGE, controls::kEditClassName, "x", WS_CHILD | WS_VISIBLE, 10, 40,
                             100, 24, parent, nullptr, nullptr, nullptr);
    user::PumpUntilIdle();
    // A window DC counts from the outer corner, border included; GetDC would start inside the
    // border.
    HDC dc = GetWindowDC(e);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(122, 122, 122));
    EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_WINDOW)) << "the inner edge takes the field's colour";
    ReleaseDC(e, dc);
    SetFocus(e);
    user::PumpUntilIdle();
    dc = GetWindowDC(e);
    // Row 23 is the last of the window's 24 rows, so this is the bottom border.
    EXPECT_EQ(GetPixel(dc, 50, 23), RGB(0, 120, 215));
    ReleaseDC(e, dc);
}

TEST_F(EditEditingTest, FontRoundTrips) {
    HWND e = MakeEdit("");
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(e, WM_GETFONT, 0, 0)), font.Handle());
}

TEST_F(EditEditingTest, BadInputIsHarmless) {
    HWND e = MakeEdit("abc");
    EXPECT_TRUE(SendMessageA(e, WM_SETTEXT, 0, 0));
    EXPECT_EQ(Text(e), "");
    EXPECT_EQ(SendMessageA(e, WM_GETTEXT, 10, 0), 0);
    // With a size of zero not even a terminator may be written; the target here is a string
    // literal.
    EXPECT_EQ(SendMessageA(e, WM_GETTEXT, 0, reinterpret_cast<LPARAM>("")), 0);
    SendMessageA(e, EM_REPLACESEL, 0, 0);
    EXPECT_EQ(Text(e), "");

    SetWindowTextA(e, "a\xC3\xB1");
    char small[3];
    // Three bytes leave room for two besides the terminator: "a" and the first half of ñ. The half
    // is dropped, so the length is 1.
    EXPECT_EQ(SendMessageA(e, WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 1)
        << "a code point that does not fit is left out whole";
    EXPECT_STREQ(small, "a");
}

TEST_F(EditEditingTest, HugeTextStaysUsable) {
    HWND e = MakeEdit("");
    std::string huge(1'000'000, 'x');
    // Far above the starting limit of 30000, which holds back typing and pasting but not
    // WM_SETTEXT.
    SetWindowTextA(e, huge.c_str());
    EXPECT_EQ(GetWindowTextLengthA(e), 1'000'000);
    Key(VK_END);
    DWORD s = 0, en = 0;
    EXPECT_EQ(SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&en)), -1)
        << "positions past 65535 do not fit the packed answer";
    EXPECT_EQ(en, 1'000'000u);
    POINT caret{};
    GetCaretPos(&caret);
    // Unscrolled, the caret would lie a million advances to the right, so being inside the text
    // area proves that End scrolled the field.
    EXPECT_GE(caret.x, 1);
    EXPECT_LT(caret.x, 199);
}

TEST_F(EditEditingTest, StaleHandleAndDestroyDuringNotificationAreSafe) {
    HWND e = MakeEdit("abc");
    hook = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && HIWORD(w) == EN_UPDATE) DestroyWindow(e);
        return std::nullopt;
    };
    // The window goes away inside the control's own EN_UPDATE, so the control has to notice this
    // before it sends EN_CHANGE.
    Type("d");
    EXPECT_FALSE(IsWindow(e));
    // Losing the focus on the way out is still told; the change is not.
    EXPECT_EQ(Codes(e), (std::vector<WORD>{EN_UPDATE, EN_KILLFOCUS}));
    EXPECT_EQ(SendMessageA(e, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(SendMessageA(e, EM_SETSEL, 0, -1), 0);
}

} // namespace
} // namespace plush::test
