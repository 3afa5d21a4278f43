// The geometry of the skinned combo box's face, zones, edit child and list.
#include "components/PlushGeometry.h"

namespace plush::components {

// Computes, from its arguments alone, where the face's pieces are copied and where the edit child
// and list go. The buffer puts the edit frame first and the button frame after it, and each copy
// pairs a window rectangle with one in that buffer. The left band and button keep the frame's
// height, while the middle and the bottom band follow the control's. Nothing is clamped, so a
// control smaller than its margins and button gives negative sizes.
int FrameHeight(int editStripHeight) {
    return editStripHeight / 3;
}

int ButtonFrameHeight(int buttonStripHeight) {
    return buttonStripHeight / 4;
}

int ItemHeightOfFrame(int frameHeight, int dpi) {
    return frameHeight - MulDiv(6, dpi, 96);
}

int BufferWidth(const FaceMetrics& m) {
    return m.editWidth + m.buttonWidth;
}

FaceCopy LeftBand(const FaceMetrics& m) {
    return {{0, 0, m.marginX, m.frameHeight}, {0, 0, m.marginX, m.frameHeight}};
}

// The middle's source is the edit frame from the margin to its right edge, since
// the button's columns start at BufferWidth - buttonWidth = editWidth.
static int MiddleDstWidth(const FaceMetrics& m) {
    return m.width - m.marginX - m.buttonWidth;
}
static int MiddleSrcWidth(const FaceMetrics& m) {
    return BufferWidth(m) - m.marginX - m.buttonWidth;
}

FaceCopy Middle(const FaceMetrics& m) {
    return {{m.marginX, 0, MiddleDstWidth(m), m.height}, {m.marginX, 0, MiddleSrcWidth(m), m.frameHeight}};
}

FaceCopy TopBand(const FaceMetrics& m) {
    return {{m.marginX, 0, MiddleDstWidth(m), m.marginY}, {m.marginX, 0, MiddleSrcWidth(m), m.marginY}};
}

// Source and destination are each measured from their own bottom: with marginY 3, frameHeight 20
// and height 50, rows 17 to 19 land on rows 47 to 49.
FaceCopy BottomBand(const FaceMetrics& m) {
    return {{m.marginX, m.height - m.marginY, MiddleDstWidth(m), m.marginY},
            {m.marginX, m.frameHeight - m.marginY, MiddleSrcWidth(m), m.marginY}};
}

FaceCopy Button(const FaceMetrics& m) {
    return {{m.width - m.buttonWidth, 0, m.buttonWidth, m.frameHeight},
            {BufferWidth(m) - m.buttonWidth, 0, m.buttonWidth, m.frameHeight}};
}

RECT FaceTextRect(const FaceMetrics& m, int iconWidth) {
    return {iconWidth + m.marginX, m.marginY, m.width - m.buttonWidth, m.height - m.marginY};
}

bool InHotZone(int x, int width, int buttonWidth) {
    return x >= width - buttonWidth;
}

bool InClickZone(int x, int width, int buttonWidth) {
    return x > width - buttonWidth;
}

Placement EditChildPlacement(int width, int height, int marginX, int marginY, int buttonWidth,
                             int iconWidth) {
    // marginX is taken off the width once, so the child ends exactly at the button: width 150,
    // marginX 4, buttonWidth 20 and no icon give x 4, cx 126 and a right edge of 130.
    return {iconWidth + marginX, marginY, width - marginX - buttonWidth - iconWidth, height - 2 * marginY};
}

Placement ListPlacement(const RECT& nativeRect, POINT listPoint, int width, int listWidth, int listHeight) {
    return {nativeRect.left + listPoint.x, nativeRect.top + listPoint.y, width + listWidth, listHeight + 2};
}

Placement ListPlacement(const RECT& nativeRect, const RECT& controlRect, POINT listPoint, int width,
                        int listWidth, int listHeight) {
    Placement p = ListPlacement(nativeRect, listPoint, width, listWidth, listHeight);
    // Needs p.cy with the border already added. With the control's top at 500, listPoint.y -3 and
    // cy 100, y becomes 403 and the list ends at 503, 3 pixels over the face.
    if (nativeRect.top < controlRect.top) p.y = controlRect.top - listPoint.y - p.cy;
    return p;
}

} // namespace plush::components
