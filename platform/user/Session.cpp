// Set-up of the window manager (display, reset) and procedure values for bound callables.
#include "platform/display/Display.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

using namespace plush;
using namespace plush::user;

// Takes ownership of the display and hands it to the window manager.
void plush::user::SetDisplay(std::unique_ptr<display::Display> display) {
    WindowManager::Instance().SetDisplay(std::move(display));
}

void plush::user::UseHeadlessDisplay(int screenWidth, int screenHeight) {
    WindowManager::Instance().SetDisplay(
        std::make_unique<display::HeadlessDisplay>(screenWidth, screenHeight));
}

plush::display::Display& plush::user::CurrentDisplay() {
    return WindowManager::Instance().Display();
}

void plush::user::ResetForTests() {
    WindowManager::Instance().Reset();
    WindowManager::Instance().SetDisplay(nullptr);
}

// The value wraps the number the procedure table gives the callable, not a code address, so it
// must be called through that table. It stays registered until RetireProcedure is given the same
// value.
WNDPROC plush::user::RegisterProcedure(std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> fn) {
    return WNDPROC(static_cast<LONG_PTR>(win32::ProcedureTable::Instance().Register(std::move(fn))));
}

void plush::user::RetireProcedure(WNDPROC proc) {
    win32::ProcedureTable::Instance().Retire(proc.Value());
}
