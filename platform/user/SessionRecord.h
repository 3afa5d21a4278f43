// Everything one session of the window manager knows, in one record: a reset replaces the
// record whole, so no part of a session can be forgotten and outlive it. The parts that only
// one file works with (the caret, the clipboard, the cursor, hover,
// input, painting) are declared here and
// defined in that file, which also defines their accessor.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/FifoQueue.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowClass.h"
#include "platform/win32/Window.h"

namespace plush::user {

struct CaretState;
struct ClipboardState;
struct CursorState;
struct HoverState;
struct InputState;
struct PaintingState;

// A part whose type is complete only in the file that uses it. It is made there on first use,
// and the deleter is taken from there too, so the record can be destroyed anywhere.
template <class T> class SessionPart {
  public:
    T& Get() {
        if (!m_part) m_part = Owned(new T(), [](T* part) { delete part; });
        return *m_part;
    }

  private:
    using Owned = std::unique_ptr<T, void (*)(T*)>;
    Owned m_part{nullptr, nullptr};
};

class Session {
  public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&&) = default;
    Session& operator=(Session&&) = default;

    WindowClassRegistry& Classes() { return m_classes; }
    std::vector<HWND>& TopLevels() { return m_topLevels; } // z-order, topmost first
    display::FifoQueue<MSG>& Posted() { return m_posted; }
    Timers& AllTimers() { return m_timers; }

    bool QuitPosted() const { return m_quitPosted; }
    int QuitCode() const { return m_quitCode; }
    void PostQuit(int code) { m_quitPosted = true, m_quitCode = code; }
    void TakeQuit() { m_quitPosted = false; }

    HWND FocusWindow() const { return m_focus; }
    void SetFocusWindow(HWND hwnd) { m_focus = hwnd; }
    HWND ActiveWindow() const { return m_active; }
    void SetActiveWindow(HWND hwnd) { m_active = hwnd; }
    HWND CaptureWindow() const { return m_capture; }
    void SetCaptureWindow(HWND hwnd) { m_capture = hwnd; }

    // Bit 7 down, bit 0 toggled.
    BYTE& KeyState(int vk) { return m_keyState[static_cast<std::size_t>(vk & 0xFF)]; }
    POINT PointerPos() const { return m_pointer; }
    void SetPointerPos(POINT screen) { m_pointer = screen; }
    DWORD MessageTime() const { return m_messageTime; }
    void SetMessageTime(DWORD time) { m_messageTime = time; }
    int& SendDepth() { return m_sendDepth; }
    int& ModalLoops() { return m_modalLoops; } // modal loops running, nested

    IdleFeeder& Feeder() { return m_feeder; }
    ScrollBarPainter& ScrollPainter() { return m_scrollPainter; }

    // Defined beside the code that uses each.
    CaretState& Caret();
    ClipboardState& Clipboard();
    CursorState& Cursor();
    HoverState& Hover();
    InputState& Input();
    PaintingState& Painting();

  private:
    WindowClassRegistry m_classes;
    std::vector<HWND> m_topLevels;
    display::FifoQueue<MSG> m_posted;
    Timers m_timers;
    bool m_quitPosted = false;
    int m_quitCode = 0;
    HWND m_focus = nullptr;
    HWND m_active = nullptr;
    HWND m_capture = nullptr;
    std::array<BYTE, 256> m_keyState{};
    POINT m_pointer{};
    DWORD m_messageTime = 0;
    int m_sendDepth = 0;
    int m_modalLoops = 0;
    IdleFeeder m_feeder;
    ScrollBarPainter m_scrollPainter;
    SessionPart<CaretState> m_caret;
    SessionPart<ClipboardState> m_clipboard;
    SessionPart<CursorState> m_cursor;
    SessionPart<HoverState> m_hover;
    SessionPart<InputState> m_input;
    SessionPart<PaintingState> m_painting;
};

} // namespace plush::user
