// The popup window of a tracked menu: which item is hot, what was chosen, and its handlers.
//
//   tracking --release on an enabled item / Return on one / its access key--> chosen
//   tracking --press outside / Escape / capture lost / WM_CANCELMODE--> cancelled
//   hot item: the one under the pointer (none outside the items), moved by Up, Down, Home, End
//             and by an access key shared by several items
#pragma once

#include "platform/controls/menu/MenuLayout.h"
#include "platform/win32/Types.h"
#include "platform/win32/Window.h"

namespace plush::controls {

struct MenuObject;

// What CreateWindowEx hands the window (its lpParam).
struct PopupMenuSetup {
    HMENU menu = nullptr;
    UINT flags = 0;
    MenuLayout layout;
    HFONT font = nullptr;
};

class PopupMenuWindow {
  public:
    PopupMenuWindow(HWND hwnd, const PopupMenuSetup& setup);

    bool Done() const { return m_done; }
    UINT_PTR Chosen() const { return m_chosen; }
    int Hot() const { return m_hot; }

    void Paint();
    void OnMouseMove(POINT client);
    void OnButtonDown(POINT client);
    void OnButtonUp(POINT client, bool rightButton);
    void OnKeyDown(int vk);
    void OnChar(char32_t ch);
    void Cancel();

  private:
    MenuObject* Menu() const;
    int Count() const;
    void SetHot(int item);
    void Step(int direction);
    void Choose(int item);
    bool Inside(POINT client) const;

    HWND m_hwnd;
    PopupMenuSetup m_setup;
    int m_hot = -1;
    bool m_done = false;
    UINT_PTR m_chosen = 0;
};

bool RegisterPopupMenuClass();
// The state of a popup menu window, null for any other window.
PopupMenuWindow* FindPopupMenu(HWND hwnd);

} // namespace plush::controls
