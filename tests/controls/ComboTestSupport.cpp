// The recording parent window and input helpers behind ComboTest.
#include "ComboTestSupport.h"

namespace plush::test {

namespace {

// Copies the values out while the message is being handled, since the structures behind lParam
// belong to the sender and need not outlive the call. Members that a message does not supply keep
// their defaults.
Seen Record(UINT msg, WPARAM wParam, LPARAM lParam) {
    Seen s;
    s.msg = msg;
    if (msg == WM_COMMAND) {
        s.from = reinterpret_cast<HWND>(lParam);
        s.code = HIWORD(wParam);
    } else if (msg == WM_DRAWITEM && lParam) {
        const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // itemID is unsigned; the cast turns the all-ones value used for "no item" into -1, which
        // the tests compare against.
        s.ctlType = d->CtlType, s.ctlId = d->CtlID, s.item = static_cast<int>(d->itemID);
        s.state = d->itemState, s.action = d->itemAction, s.hwndItem = d->hwndItem, s.rect = d->rcItem;
    } else if (msg == WM_MEASUREITEM && lParam) {
        const auto* m = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        s.ctlType = m->CtlType, s.ctlId = m->CtlID, s.item = static_cast<int>(m->itemID);
    } else if (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) {
        s.from = reinterpret_cast<HWND>(lParam);
    }
    return s;
}

// Accepts the same messages that Record knows how to unpack; a message added here needs a branch
// there too, or only its number is kept. The colour messages form one unbroken range.
bool IsRecorded(UINT msg) {
    return msg == WM_COMMAND || msg == WM_DRAWITEM || msg == WM_MEASUREITEM ||
           (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC);
}

} // namespace

// The display and the window classes have to be in place before the parent is created. The
// parent's procedure then does four things in order: count, record, offer the message to the hook,
// and answer owner-draw requests itself.
void ComboTest::SetUp() {
    user::ResetForTests();
    user::UseHeadlessDisplay();
    controls::RegisterStandardClasses();
    parentProc = user::RegisterProcedure([this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Counted whether or not recording is on, so a test with a huge number of rows can measure
        // work without storing every message. Drawings of the selection field are not counted.
        if (m == WM_DRAWITEM && l &&
            !(reinterpret_cast<const DRAWITEMSTRUCT*>(l)->itemState & ODS_COMBOBOXEDIT))
            ++drawCount;
        if (m == WM_MEASUREITEM) ++measureCount;
        // Recorded before the hook runs, so a message that the hook answers still shows up in the
        // record.
        if (recording && IsRecorded(m)) seen.push_back(Record(m, w, l));
        if (hook)
            if (auto r = hook(h, m, w, l)) return *r;
        if (m == WM_MEASUREITEM && l) {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
            int item = static_cast<int>(mis->itemID);
            // Item -1 asks for the height of the selection field, any other number for that of a
            // row.
            mis->itemHeight = static_cast<UINT>(item == -1 ? fieldHeight : rowHeight(item));
            return TRUE;
        }
        if (m == WM_DRAWITEM && l) {
            if (drawItem) drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
            return TRUE;
        }
        return DefWindowProcA(h, m, w, l);
    });
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = parentProc;
    // A window class takes a system colour as its index plus one, so that index 0 differs from no
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kParentClass;
    ASSERT_NE(RegisterClassExA(&wc), 0);
    parent = CreateWindowExA(0, kParentClass, "Combo test", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 100,
                             400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    SetActiveWindow(parent);
    user::PumpUntilIdle();
}

// The test body has ended by now, so a hook may refer to locals that are gone; both callbacks are
// dropped before the reset can send the parent more messages. The procedure is retired last, after
// the windows that use it.
void ComboTest::TearDown() {
    hook = nullptr;
    drawItem = nullptr;
    user::ResetForTests();
    user::RetireProcedure(parentProc);
}

// A child window passes its control id in the menu argument. Each combo gets the same kId, so two
// combos in one test differ only by handle. The check is an EXPECT because a fatal assertion
// cannot be used in a function that returns a value.
HWND ComboTest::MakeCombo(DWORD style, int x, int y, int width, int height) {
    HWND h =
        CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y, width, height,
                        parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kId)), nullptr, nullptr);
    EXPECT_NE(h, nullptr);
    return h;
}

void ComboTest::AddRows(HWND combo, int count, const char* prefix) {
    for (int i = 0; i < count; ++i)
        AddString(combo, (prefix + std::to_string(i)).c_str());
}

// Selects by window handle, not by id, as all combos made here share one id.
std::vector<WORD> ComboTest::Codes(HWND from) const {
    std::vector<WORD> out;
    for (const Seen& s : seen)
        if (s.msg == WM_COMMAND && s.from == from) out.push_back(s.code);
    return out;
}

std::vector<Seen> ComboTest::Of(UINT msg) const {
    std::vector<Seen> out;
    for (const Seen& s : seen)
        if (s.msg == msg) out.push_back(s);
    return out;
}

// Row numbers in drawing order, repeats included. Rows of every combo are listed together, so a
// test with several open lists has to filter further.
std::vector<int> ComboTest::DrawnItems() const {
    std::vector<int> out;
    for (const Seen& s : seen)
        if (s.msg == WM_DRAWITEM && !(s.state & ODS_COMBOBOXEDIT)) out.push_back(s.item);
    return out;
}

// Throws std::bad_cast if another kind of display is current.
display::HeadlessDisplay& ComboTest::Headless() {
    return dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
}

// Press and release are both queued before pumping, and the whole effect has been handled when the
// call returns.
void ComboTest::Key(int vk, unsigned mods) {
    display::Event e;
    e.type = display::EventType::KeyDown;
    e.virtualKey = vk;
    e.modifiers = mods;
    Headless().PushEvent(e);
    e.type = display::EventType::KeyUp;
    Headless().PushEvent(e);
    user::PumpUntilIdle();
}

// Sends the whole string as one text event, with no key presses around it.
void ComboTest::Type(const std::string& text) {
    display::Event e;
    e.type = display::EventType::Text;
    e.text = text;
    Headless().PushEvent(e);
    user::PumpUntilIdle();
}

void ComboTest::Pointer(display::EventType type, POINT screen) {
    display::Event e;
    e.type = type;
    e.x = screen.x;
    e.y = screen.y;
    Headless().PushEvent(e);
    user::PumpUntilIdle();
}

// x and y are client coordinates of h, unlike those of Pointer, which expects screen coordinates.
void ComboTest::Wheel(HWND h, int x, int y, int notches) {
    POINT p = ScreenPoint(h, x, y);
    display::Event e;
    e.type = display::EventType::Wheel;
    e.x = p.x;
    e.y = p.y;
    e.wheelNotches = notches;
    Headless().PushEvent(e);
    user::PumpUntilIdle();
}

POINT ComboTest::ScreenPoint(HWND h, int x, int y) {
    POINT p{x, y};
    ClientToScreen(h, &p);
    return p;
}

// Also works while the list is closed, as the list window exists either way; null if the combo's
// information cannot be read.
HWND ComboTest::ListOf(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(combo, &info) ? info.hwndList : nullptr;
}

HWND ComboTest::EditOf(HWND combo) {
    return GetWindow(combo, GW_CHILD);
}

// The whole window including its border, so in an open list row 0 begins one pixel below this top.
RECT ComboTest::ScreenRect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

} // namespace plush::test
