// TWinControl's window: creation parameters, the window class the class library
// registers for it, creation, destruction and re-creation.
#include <unordered_map>

#include "platform/user/User.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/TWinControl.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/win32/ScopedValue.h"

namespace {

// The control whose window is being made: its window's first message finds it here.
TWinControl* gCreationControl = nullptr;

std::unordered_map<HWND, TWinControl*>& Registry() {
    static std::unordered_map<HWND, TWinControl*> registry;
    return registry;
}

// Ids a parent tells its children's notifications apart by (WM_MEASUREITEM names only the id).
int NextControlId() {
    static int next = 0;
    next = next % 0xFFFE + 1;
    return next;
}

} // namespace

// Every class the class library registers starts its windows here: the first message
// binds the window to its control and puts the control's object instance in place.
LRESULT InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = gCreationControl;
    if (!control) return DefWindowProcA(hwnd, msg, wParam, lParam);
    gCreationControl = nullptr;
    control->FHandle = hwnd;
    Registry()[hwnd] = control;
    SetWindowLongA(hwnd, GWL_WNDPROC, static_cast<LONG_PTR>(control->FObjectInstance));
    return CallWindowProcA(control->FObjectInstance, hwnd, msg, wParam, lParam);
}

TWinControl* TWinControl::FindControl(HWND Window) {
    if (!Window) return nullptr;
    auto it = Registry().find(Window);
    return it == Registry().end() ? nullptr : it->second;
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (FHandle) return;
    if (FParent) FParent->HandleNeeded(); // which may have made this window too
    if (!FHandle) CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params = TCreateParams{};
    Params.Caption = FText;
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (ControlStyle().Contains(csAcceptsControls)) Params.Style |= WS_CLIPCHILDREN;
    if (Visible()) Params.Style |= WS_VISIBLE;
    if (!Enabled()) Params.Style |= WS_DISABLED;
    if (FTabStop) Params.Style |= WS_TABSTOP;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    Params.WndParent = FParent ? FParent->Handle() : FParentWindow;
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    Params.WindowClass.lpfnWndProc = DefWindowProcA;
    Params.WinClassName = ClassName();
}

void TWinControl::CreateSubClass(TCreateParams& Params, const char* ControlClassName) {
    WNDCLASSEXA wc{};
    if (!GetClassInfoExA(nullptr, ControlClassName, &wc))
        throw EOutOfResources(SWindowClass, ControlClassName);
    // The system class's own look and procedure; its private class-wide styles stay its own.
    Params.WindowClass.style = wc.style & ~(CS_OWNDC | CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS);
    Params.WindowClass.lpfnWndProc = wc.lpfnWndProc;
    Params.WindowClass.cbClsExtra = wc.cbClsExtra;
    Params.WindowClass.cbWndExtra = wc.cbWndExtra;
    Params.WindowClass.hCursor = wc.hCursor;
    Params.WindowClass.hbrBackground = wc.hbrBackground;
}

void TWinControl::RegisterWindowClass(const TCreateParams& Params) {
    WNDCLASSEXA existing{};
    if (GetClassInfoExA(nullptr, Params.WinClassName.c_str(), &existing)) {
        if (existing.lpfnWndProc == WNDPROC(InitWndProc)) return;
        UnregisterClassA(Params.WinClassName.c_str(), nullptr);
    }
    WNDCLASSA wc = Params.WindowClass;
    wc.lpfnWndProc = InitWndProc;
    wc.lpszClassName = Params.WinClassName.c_str();
    if (!RegisterClassA(&wc)) throw EOutOfResources(SWindowClass, Params.WinClassName);
}

void TWinControl::CreateHandle() {
    if (FHandle) return;
    CreateWnd();
    UpdateBounds();
    CreateChildHandles();
}

void TWinControl::CreateChildHandles() {
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children) {
        auto* win = dynamic_cast<TWinControl*>(c);
        if (!win) continue;
        if (!win->FHandle)
            win->CreateHandle();
        else
            win->CreateChildHandles();
    }
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if (!params.WndParent && (params.Style & WS_CHILD)) throw EInvalidOperation(SParentRequired, Name());
    FDefWndProc = params.WindowClass.lpfnWndProc;
    RegisterWindowClass(params);
    if (!FControlId) FControlId = NextControlId();
    {
        plush::ScopedValue<TWinControl*> creating(gCreationControl, this);
        CreateWindowHandle(params);
    }
    if (!FHandle) throw EOutOfResources(SWindowCreate, params.WinClassName);
    Perform(WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), 1);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
    const auto id =
        (Params.Style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<std::intptr_t>(FControlId)) : nullptr;
    HWND made = CreateWindowExA(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(),
                                Params.Style, Params.X, Params.Y, Params.Width, Params.Height,
                                Params.WndParent, id, nullptr, Params.Param);
    if (!made && FHandle) {
        Registry().erase(FHandle);
        FHandle = nullptr;
    }
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children)
        if (auto* win = dynamic_cast<TWinControl*>(c)) win->DestroyHandle();
    DestroyWnd();
}

// The caption lives in the window while there is one; it is kept for the next window.
void TWinControl::DestroyWnd() {
    FText = Text();
    DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle() {
    if (!FHandle) return;
    HWND window = FHandle;
    {
        TScopedInclude destroying(FControlState, csDestroyingHandle);
        DestroyWindow(window);
    }
    if (FHandle == window) { // the window manager did not take it down: forget it anyway
        Registry().erase(window);
        FHandle = nullptr;
    }
}

void TWinControl::HandleNcDestroy(TMessage& Message) {
    HWND window = FHandle;
    TControl::Dispatch(&Message);
    if (window) Registry().erase(window);
    FHandle = nullptr;
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    const bool wasFocused = Focused();
    DestroyHandle();
    CreateHandle();
    if (wasFocused && CanFocus()) SetFocus();
}
