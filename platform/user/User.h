// The window manager's calls: window classes and the window tree, procedures
// and messages, placement, painting, focus and capture, input, timers, carets,
// the clipboard and the system metrics.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/win32/Messages.h"
#include "platform/win32/Types.h"
#include "platform/win32/VirtualKeys.h"
#include "platform/win32/WinEvents.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowProc.h"

namespace plush::display {
class Display;
}

// Classes
ATOM RegisterClassExA(const WNDCLASSEXA* wc);
ATOM RegisterClassA(const WNDCLASSA* wc);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, WNDCLASSEXA* wc);
inline LPCSTR MAKEINTATOM(ATOM atom) {
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(atom));
}

// Windows
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                   HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetTopWindow(HWND hwnd);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
int GetClassNameA(HWND hwnd, LPSTR buffer, int size);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
// Every descendant, depth first; stops when the callback returns FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam);
// Every top-level window, topmost first; stops when the callback returns FALSE.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM lParam);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
LONG_PTR GetWindowLongA(HWND hwnd, int index);
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLengthA(HWND hwnd);

// Procedures and messages
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
BOOL WaitMessage();
DWORD GetMessageTime();
BOOL InSendMessage();

// Placement
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL IsWindowVisible(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL BringWindowToTop(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT point);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

// Painting
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

// Standard scroll bars (SB_HORZ, SB_VERT) and scroll bar controls (SB_CTL: `hwnd` is the control)
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);

// Focus, activation, capture
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Input
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
BOOL GetCursorPos(POINT* point);
// The colour the screen shows at a point, other programs and the desktop included (the
// screen's own pixels, not a window's); CLR_INVALID where the screen cannot be read.
COLORREF ScreenPixel(POINT point);
// System cursors only: an instance's own cursors are not loaded (null).
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// Null hides the pointer; a handle that is no cursor changes nothing and returns null.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
BOOL _TrackMouseEvent(TRACKMOUSEEVENT* track);
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);
UINT GetDoubleClickTime();

// Timers
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
DWORD GetTickCount();

// Carets
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
UINT GetCaretBlinkTime();

// Clipboard (text only; CF_TEXT is UTF-8 text)
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT format);

// Accessibility events: hooks run in context, at once, in the order they were set; a hook set
// or removed while an event is delivered takes effect from the next event.
HWINEVENTHOOK SetWinEventHook(DWORD eventMin, DWORD eventMax, HINSTANCE module, WINEVENTPROC proc,
                              DWORD process, DWORD thread, DWORD flags);
BOOL UnhookWinEvent(HWINEVENTHOOK hook);
void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild);

// Metrics. GetSystemMetrics answers at the screen's density, GetSystemMetricsForDpi at any
// (0 for a density of 0); both give the classic values at 96 pixels per inch.
int GetSystemMetrics(int index);
int GetSystemMetricsForDpi(int index, UINT dpi);
// The screen's pixels per inch; GetDpiForWindow gives 0 for a handle that is no window.
UINT GetDpiForSystem();
UINT GetDpiForWindow(HWND hwnd);
BOOL SystemParametersInfoA(UINT action, UINT param, LPVOID value, UINT winIni);

namespace plush::user {

// Installs the display that top-level windows appear on. None is chosen for
// the program: using the window manager without one raises std::logic_error.
void SetDisplay(std::unique_ptr<display::Display> display);
// Installs a fresh headless display (a virtual screen of that size).
void UseHeadlessDisplay(int screenWidth = 1024, int screenHeight = 768);
display::Display& CurrentDisplay();

// Ends the session: every window still open gets WM_DESTROY and WM_NCDESTROY, DCs still got
// are deleted, and the next session starts with no class, timer, message, input, caret or
// clipboard state of this one. The display is dropped too.
void ResetForTests();

// A procedure value for a bound callable (the class library's object
// instances); it stays callable until retired.
WNDPROC RegisterProcedure(std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> fn);
void RetireProcedure(WNDPROC proc);

// Runs a dialog's own message loop: the owner is disabled while the dialog
// lives and is enabled and activated again afterwards. Returns when the dialog
// is destroyed (or WM_QUIT arrives, which is posted again for the outer loop).
void RunModalLoop(HWND dialog);
// How many modal loops are running (nested ones count each): while one runs, the windows
// under it are in use by the code that entered it.
int ModalLoopDepth();

// Dispatches every waiting message, paint and due timer, then presents.
void PumpUntilIdle();

// How PumpUntilIdle handles a retrieved message: translated and dispatched, unless
// the application installs the handling of its own loop (its dialog keys, the
// control under the pointer), so that a replayed script meets the same handling.
using MessageProcessor = std::function<void(const MSG&)>;
void SetMessageProcessor(MessageProcessor processor);
// What the application's loop does each time it runs out of messages (it finds the control under
// the pointer again). A replayed script runs it after each action, as the loop on screen runs it
// after each batch of display events, the pointer leaving the window among them.
using IdleProcessor = std::function<void()>;
void SetIdleProcessor(IdleProcessor processor);

// While a menu is tracked its window takes the keys and the typed text, whichever window has the
// focus (it keeps the focus); null gives them back to the focus.
void SetMenuKeyboard(HWND menu);

// The clipboard's text, as the edit control uses it.
std::string GetClipboardText();
void SetClipboardText(const std::string& text);

} // namespace plush::user
