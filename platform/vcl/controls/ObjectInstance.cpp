// Object instances stand on the window manager's bound procedures: no code is generated.
#include "platform/vcl/controls/ObjectInstance.h"

#include "platform/user/User.h"

WNDPROC MakeObjectInstance(TWndMethod Method) {
    if (!Method) return WNDPROC();
    return plush::user::RegisterProcedure(
        [method = std::move(Method)](HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
            TMessage message{msg, wParam, lParam, 0};
            method(message);
            return message.Result;
        });
}

void FreeObjectInstance(WNDPROC ObjectInstance) {
    if (ObjectInstance) plush::user::RetireProcedure(ObjectInstance);
}
