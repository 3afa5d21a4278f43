// The closed face of a skinned combo box: a plain record of everything a paint
// depends on, read once by the control, and the painter that draws it.
#pragma once

#include <functional>
#include <string>

#include "components/PlushComboTypes.h"
#include "components/PlushGeometry.h"
#include "platform/win32/Types.h"

namespace plush::components {

// A skin strip of stacked frames, as a DC holding its pixels and its size.
struct SkinStrip {
    HDC dc = nullptr;
    int width = 0;
    int height = 0;
};

enum class Availability { Enabled, Disabled };
enum class ListState { Closed, DroppedDown };

struct FaceState {
    SkinStrip edit;   // three frames: normal, active, disabled
    SkinStrip button; // four frames: normal, hot, dropped down, disabled
    Availability availability = Availability::Enabled;
    EEditState editState = edsNormal;
    EButtonState buttonState = btsNormal;
    ListState list = ListState::Closed;
    EComboStyle comboStyle = ccsDropDown;
    COLORREF backColor = 0; // already resolved from a system colour
    int marginX = 0, marginY = 0;
    int width = 0, height = 0; // the control's window
    // The face text of the selection-only style goes onto textDC (the window DC when
    // null) in the DC's font and textColor.
    HDC textDC = nullptr;
    COLORREF textColor = 0;
    std::string text;
    int iconWidth = 0;
    std::function<void(HDC windowDC)> paintIcon; // may be empty
};

// The first row of the frame to show from each strip. Dropped down wins over
// disabled; the disabled edit row is (height * 2) / 3, which for heights that are
// not a multiple of 3 lies a row below twice the frame height.
int EditSourceRow(const FaceState& s);
int ButtonSourceRow(const FaceState& s);

// The layout numbers the face's copies are worked out from.
FaceMetrics MetricsOf(const FaceState& s);

// Composes one edit frame and one button frame over the back colour in a buffer
// one frame high, then copies and stretches it onto the window DC (origin at the
// window's top-left corner). Makes and deletes its buffer, DC and brush every time.
void PaintFace(HDC windowDC, const FaceState& s);

} // namespace plush::components
