// One button window's state and handlers: check boxes (BS_CHECKBOX,
// BS_AUTOCHECKBOX and the three-state kinds) and push buttons (BS_PUSHBUTTON,
// BS_DEFPUSHBUTTON). The window procedure in ButtonWindow.cpp calls these.
//
// Pressing, as a table (captured: the left button went down inside):
//   press inside            -> captured, pushed
//   move while captured     -> pushed while the pointer is inside, not pushed outside
//   release while captured  -> not captured, not pushed; a click when released inside
//   capture taken away      -> not captured, not pushed, no click
//   Space down / Space up   -> pushed / not pushed and a click
//   focus lost with Space down -> not pushed, no click
#pragma once

#include "platform/controls/theme/Theme.h"
#include "platform/win32/Types.h"
#include "platform/win32/Window.h"

namespace plush::controls {

enum class ButtonKind { Push, DefaultPush, CheckBox, AutoCheckBox, ThreeState, AutoThreeState };

class ButtonControl {
  public:
    explicit ButtonControl(HWND hwnd) : m_hwnd(hwnd) {}

    LRESULT GetCheck() const;
    void SetCheck(WPARAM check);
    LRESULT GetState() const;
    void SetPushed(bool pushed);
    void SetStyle(DWORD style, bool redraw);
    void Click();

    void SetFont(HFONT font, bool redraw);
    HFONT Font() const { return m_font; }
    void OnSetFocus();
    void OnKillFocus();
    void Redraw();

    void OnButtonDown();
    void OnMouseMove(POINT pt);
    void OnButtonUp(POINT pt);
    void OnCaptureLost();
    // Ends a press of the mouse or of Space without a click (the focus or the mode lost).
    void CancelPress();
    void OnMouseLeave();
    void OnKeyDown(int vk, bool repeat);
    void OnKeyUp(int vk);
    LRESULT DialogCode() const;

    // ButtonPaint.cpp
    void Paint();

    ButtonKind Kind() const;
    bool IsCheckBox() const;

  private:
    GlyphState State() const;
    bool Inside(POINT pt) const;
    void SetHot(bool hot);
    void Notify(WORD code);
    void PaintCheckBox(HDC dc, const RECT& client, GlyphState state);
    void PaintPushButton(HDC dc, const RECT& client, GlyphState state);

    HWND m_hwnd;
    HFONT m_font = nullptr;
    WPARAM m_check = 0;
    bool m_pushed = false;
    bool m_captured = false;
    bool m_spaceDown = false;
    bool m_focused = false;
    bool m_hot = false;
};

} // namespace plush::controls
