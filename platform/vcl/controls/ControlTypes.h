// The vocabulary of controls: control state and style, mouse buttons, shift
// states, the common event types and the window-creation record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/Set.h"
#include "platform/vcl/core/Types.h"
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

// Where a control sits in its parent's client area: stacked along an edge, filling
// what the edges leave, or (alNone) at its own bounds.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// The parent's edges whose distances a control keeps when the parent is resized.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
inline constexpr TAnchors kDefaultAnchors{akLeft, akTop};

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TDragKind { dkDrag, dkDock };
enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TImeMode {
    imDisable,
    imClose,
    imOpen,
    imDontCare,
    imSAlpha,
    imAlpha,
    imHira,
    imSKata,
    imKata,
    imChinese,
    imSHanguel,
    imHanguel,
};
using TImeName = std::string;

// A cursor: 0 or one of the negative stock cursors, or a positive one of the program's own.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crDrag = -12;

// The objects a drag or dock operation hands its events. No drag-and-drop or docking
// machinery raises these events yet; handlers are stored and bound only.
class TDragObject;
class TDragDockObject;

// MousePos is in client coordinates, or (-1, -1) when the keyboard asked for the menu.
using TContextPopupEvent = TEvent<TObject*, TPoint, bool&>;
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>; // Sender, Source, X, Y
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;
using TEndDragEvent = TEvent<TObject*, TObject*, int, int>; // Sender, Target, X, Y
using TEndDockEvent = TEndDragEvent;
using TStartDockEvent = TEvent<TObject*, TDragDockObject*&>;
using TStartDragEvent = TEvent<TObject*, TDragObject*&>;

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
