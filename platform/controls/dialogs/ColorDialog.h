// The colour dialog: a modal dialog in the standard look where the user picks
// an RGB colour from the basic and custom colours, a spectrum or typed values.
#pragma once

#include "platform/win32/Types.h"

struct CHOOSECOLORA {
    DWORD lStructSize = sizeof(CHOOSECOLORA);
    HWND hwndOwner = nullptr;
    COLORREF rgbResult = 0;           // in: the initial colour with CC_RGBINIT; out: the chosen one
    COLORREF* lpCustColors = nullptr; // 16 custom colours, read and written back on OK
    DWORD Flags = 0;
    LPARAM lCustData = 0;
};

inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;
inline constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
inline constexpr DWORD CC_SOLIDCOLOR = 0x00000080;
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;

// Runs the dialog modally, centred on the owner's window (or the screen), the
// owner disabled meanwhile. Returns TRUE when the user confirmed (rgbResult and
// the custom colours then hold the answer), FALSE when cancelled or when the
// dialog cannot be made (rgbResult and the custom colours untouched). On the
// headless display, when the input runs out (nothing queued, no script left to
// feed) or the session quits, it closes as if cancelled.
BOOL ChooseColorA(CHOOSECOLORA* cc);
