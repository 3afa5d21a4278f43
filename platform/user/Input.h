// Display input turned into window messages: the pointer goes to the capture
// window or the deepest shown window under it, keys and text to the focus.
#pragma once

#include "platform/display/Display.h"
#include "platform/display/FifoQueue.h"
#include "platform/win32/Window.h"

namespace plush::user {

// Translates one display event; the resulting input messages wait in InputQueue().
void HandleDisplayEvent(const display::Event& event);
display::FifoQueue<MSG>& InputQueue();
// Once the display has no events left: when the active window's surface lost the keyboard and no
// surface of ours took it, the application is deactivated. Returns whether it was.
bool SettleFocusLoss();
// Drops what input remembers about a window that goes away.
void ForgetWindowInput(HWND hwnd);
// The leave-tracking state checked after every pointer move and capture change.
void CheckMouseLeave();
// The window a TME_LEAVE request is waiting on, or null.
HWND& LeaveTrackedWindow();

// The window under the pointer as tracking sees it (the capture window counts), or null.
HWND TrackingHoverWindow();
WPARAM CurrentMouseKeys();

// TME_HOVER: one WM_MOUSEHOVER when the pointer rests in the window's client
// area for the hover time; moving more than the hover rectangle starts the wait again.
void TrackHover(HWND hwnd, DWORD timeMs);
void CancelHover(HWND hwnd);
HWND HoverTrackedWindow();
void NoteHoverPointer(POINT screen);

} // namespace plush::user
