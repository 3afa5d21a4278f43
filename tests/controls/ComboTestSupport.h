// A fixture for the combo box, list box and scroll bar tests: a fresh window
// manager on the headless display with the standard classes, a parent window
// that records the requests and notices its children send and answers
// measuring, and input helpers that go through the display as a user's would.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/StandardClasses.h"
#include "platform/controls/combo/ComboBox.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::test {

// The two owner-drawn styles the drop-down tests run: choose-only and with an edit field.
inline constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VSCROLL;
inline constexpr DWORD kEditable =
    CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_VSCROLL;

// Notification codes in the order the parent saw them.
using CodeList = std::vector<WORD>;

// One message the parent saw, with the fields of its record that tests look at.
struct Seen {
    UINT msg = 0;
    HWND from = nullptr; // WM_COMMAND: the control; WM_CTLCOLOR*: the window asking
    WORD code = 0;       // WM_COMMAND notification
    UINT ctlType = 0;
    UINT ctlId = 0;
    int item = 0;
    UINT state = 0;
    UINT action = 0;
    HWND hwndItem = nullptr;
    RECT rect{};
};

class ComboTest : public ::testing::Test {
  public:
    static constexpr const char* kParentClass = "ComboTestParent";
    static constexpr int kId = 7;

    void SetUp() override;
    void TearDown() override;

    HWND MakeCombo(DWORD style, int x = 20, int y = 20, int width = 121, int height = 200);
    void AddRows(HWND combo, int count, const char* prefix = "Row ");

    // What the parent saw, by kind.
    std::vector<WORD> Codes(HWND from) const;
    std::vector<Seen> Of(UINT msg) const;
    std::vector<int> DrawnItems() const;
    void Clear() { seen.clear(); }

    display::HeadlessDisplay& Headless();
    void Key(int vk, unsigned mods = 0);
    void Type(const std::string& text);
    void Pointer(display::EventType type, POINT screen);
    void PressAt(HWND h, int x, int y) { Pointer(display::EventType::MouseDown, ScreenPoint(h, x, y)); }
    void ReleaseAt(HWND h, int x, int y) { Pointer(display::EventType::MouseUp, ScreenPoint(h, x, y)); }
    void MoveTo(HWND h, int x, int y) { Pointer(display::EventType::MouseMove, ScreenPoint(h, x, y)); }
    void ClickAt(HWND h, int x, int y) {
        PressAt(h, x, y);
        ReleaseAt(h, x, y);
    }
    void Wheel(HWND h, int x, int y, int notches);
    static POINT ScreenPoint(HWND h, int x, int y);
    static HWND ListOf(HWND combo);
    static HWND EditOf(HWND combo);
    static RECT ScreenRect(HWND h);
    static LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(h, msg, w, l); }
    static LRESULT AddString(HWND combo, const char* text) {
        return SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }

    HWND parent = nullptr;
    WNDPROC parentProc;
    std::vector<Seen> seen;
    bool recording = true; // off for very long runs; the counts below go on
    long drawCount = 0;    // list rows drawn, the selection field left out
    long measureCount = 0;
    int fieldHeight = 21;
    std::function<int(int item)> rowHeight = [](int) { return 20; };
    // Called for each WM_DRAWITEM after it is recorded; draws nothing when empty.
    std::function<void(const DRAWITEMSTRUCT&)> drawItem;
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> hook;
};

} // namespace plush::test
