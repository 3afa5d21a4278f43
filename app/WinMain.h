// The program's entry point, as the platform's graphical programs have it.
#pragma once

#include "platform/win32/Types.h"

// Makes the main form and runs the application; shows an error that escapes in
// the error box. Uses none of its arguments and returns 0 on every path.
int WinMain(HINSTANCE Instance, HINSTANCE PrevInstance, LPSTR CmdLine, int CmdShow);
