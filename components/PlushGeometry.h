// Where the parts of a skinned combo box lie: the face's bands and text, the
// button's hot and click zones, the edit child and the drop-down list. Painting,
// hit-testing and placement all ask here. Right and bottom edges are exclusive.
#pragma once

#include "platform/win32/Types.h"

namespace plush::components {

// The skin strips' arithmetic. An edit strip stacks three frames (normal, active,
// disabled), a button strip four (normal, hot, dropped down, disabled); a list row is
// a frame less the frame's border, 3 pixels above and 3 below.
int FrameHeight(int editStripHeight);            // edit strip / 3
int ButtonFrameHeight(int buttonStripHeight);    // button strip / 4
int ItemHeightOfFrame(int frameHeight, int dpi); // frame − 6 at 96 dpi, scaled as the combo's frame

// A position and a size, as MoveWindow and WINDOWPOS take them.
struct Placement {
    int x = 0, y = 0, cx = 0, cy = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// One copy from the face buffer to the window; a stretch when the sizes differ.
struct FaceCopy {
    Placement dst;
    Placement src;
    friend bool operator==(const FaceCopy&, const FaceCopy&) = default;
};

// What the face's layout depends on: the edit and button frames' sizes, the edit
// margins and the control's size.
struct FaceMetrics {
    int editWidth = 0;   // the edit strip's width
    int frameHeight = 0; // FH: FrameHeight of the edit strip
    int buttonWidth = 0; // the button strip's width, read at paint time
    int marginX = 0, marginY = 0;
    int width = 0, height = 0; // the control
};

// The buffer holds one edit frame and one button frame side by side.
int BufferWidth(const FaceMetrics& m);
// The edit frame's first marginX columns, copied one to one from the top.
FaceCopy LeftBand(const FaceMetrics& m);
// The selection-only face: the rest of the edit frame stretched over the whole middle.
FaceCopy Middle(const FaceMetrics& m);
// The editable face: only the frame's first and last marginY rows, stretched across;
// the edit child covers what lies between.
FaceCopy TopBand(const FaceMetrics& m);
FaceCopy BottomBand(const FaceMetrics& m);
// The button frame, copied one to one at the right edge.
FaceCopy Button(const FaceMetrics& m);
// Where the selection-only face's text goes: past the margin and the icon, inside
// the vertical margins, up to the button.
RECT FaceTextRect(const FaceMetrics& m, int iconWidth);

// The button lights from its first column on, but a press there does not open the
// list: the click zone starts one column further right.
bool InHotZone(int x, int width, int buttonWidth);
bool InClickZone(int x, int width, int buttonWidth);

// The edit child sits between the left margin and icon, the vertical margins and
// the button area (with an iconWidth of 0, where the control first moves it).
Placement EditChildPlacement(int width, int height, int marginX, int marginY, int buttonWidth, int iconWidth);

// The drop-down list, moved by the list point from where the native control put it,
// as wide as the control plus listWidth and as tall as its rows plus its border.
Placement ListPlacement(const RECT& nativeRect, POINT listPoint, int width, int listWidth, int listHeight);
// The same, knowing the control's screen rectangle: a list the native control opened above
// it (no room below) has the vertical offset mirrored, overlapping the face from above by
// as much as it would from below.
Placement ListPlacement(const RECT& nativeRect, const RECT& controlRect, POINT listPoint, int width,
                        int listWidth, int listHeight);

} // namespace plush::components
