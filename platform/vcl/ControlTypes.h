// The vocabulary of controls: control state and style, mouse buttons, shift
// states, the common event types and the window-creation record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vcl/Event.h"
#include "platform/vcl/Set.h"
#include "platform/win32/Window.h"

enum TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState, // the control's own stored properties are being read
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking,
};
using TControlState = TSet<TControlStateItem>;

enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents,
};
using TControlStyle = TSet<TControlStyleItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// What CreateWnd hands to the window system: CreateParams fills it.
struct TCreateParams {
    std::string Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = nullptr;
    LPVOID Param = nullptr;
    WNDCLASSA WindowClass{};
    std::string WinClassName;
};

// The shift state of a key message (from the keyboard) or of a mouse message's WParam.
TShiftState KeyboardShiftState();
TShiftState MouseShiftState(WPARAM Keys);
