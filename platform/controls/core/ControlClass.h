// Registering a standard control class once, however many callers ask for it.
#pragma once

#include "platform/win32/Types.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowProc.h"

namespace plush::controls {

// Registers `name` unless a class of that name exists already; true when it exists afterwards.
bool RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style, HCURSOR cursor = nullptr);

} // namespace plush::controls
