// One message box window: its buttons, the keys a dialog answers (Return,
// Escape, Tab and the arrows between the buttons), its painting and the answer.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/dialogs/MessageBoxLayout.h"
#include "platform/controls/theme/Theme.h"
#include "platform/win32/Types.h"
#include "platform/win32/Window.h"

namespace plush::controls {

struct MessageBoxButton {
    int id;
    const char* caption;
};

class MessageBoxDialog {
  public:
    MessageBoxDialog(std::string text, std::string caption, UINT type);
    ~MessageBoxDialog();
    MessageBoxDialog(const MessageBoxDialog&) = delete;
    MessageBoxDialog& operator=(const MessageBoxDialog&) = delete;

    // Creates the window and its buttons, runs it modally and returns the answer (0 if it could not be made).
    int Run(HWND owner);

    // The buttons a MB_* type gives, left to right, and which one Escape and closing choose (0: none).
    static std::vector<MessageBoxButton> ButtonsOf(UINT type);
    static int EscapeAnswerOf(UINT type);
    static MessageIcon IconOf(UINT type);

  private:
    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleButtonKey(HWND button, UINT msg, WPARAM wParam, LPARAM lParam);
    bool Create(HWND owner);
    void CreateButtons();
    void LayOut(UINT dpi);
    SIZE FrameSize(DWORD style, DWORD exStyle) const;
    void OnDpiChanged(UINT dpi, const RECT* suggested);
    void Paint();
    void End(int answer);
    void MoveFocus(int step);
    int DefaultIndex() const;

    std::string m_text;
    std::string m_caption;
    UINT m_type;
    std::vector<MessageBoxButton> m_buttonSpecs;
    std::vector<HWND> m_buttons;
    std::vector<WNDPROC> m_buttonProcs; // the buttons' own procedures, behind our key filter
    WNDPROC m_filter;
    WNDPROC m_proc;
    HWND m_hwnd = nullptr;
    HFONT m_font = nullptr;
    UINT m_dpi = 96; // the density the box is laid out and drawn at
    MessageBoxLayout m_layout;
    HWND m_focus = nullptr;
    int m_answer = 0;
};

} // namespace plush::controls
