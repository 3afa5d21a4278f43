// MakeObjectInstance: a window procedure value that hands each message, as a
// TMessage, to a method of an object; FreeObjectInstance retires it.
#pragma once

#include <functional>

#include "platform/vcl/core/Messages.h"
#include "platform/win32/WindowProc.h"

using TWndMethod = std::function<void(TMessage& Message)>;

// The value stays callable until FreeObjectInstance; a window still holding it
// afterwards gets 0 for every message instead of reaching a freed object.
WNDPROC MakeObjectInstance(TWndMethod Method);
void FreeObjectInstance(WNDPROC ObjectInstance);

template <class T> WNDPROC MakeObjectInstance(T* Object, void (T::*Method)(TMessage&)) {
    return MakeObjectInstance([Object, Method](TMessage& Message) { (Object->*Method)(Message); });
}
