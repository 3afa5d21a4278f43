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

// The buffer a face is composed in, its DC and the back colour's brush, kept from one paint
// to the next by whoever paints the same face again: made again only when the buffer's size
// or the colour changes. Every paint fills and composes the whole buffer afresh, so no
// painted pixel outlives its paint.
class FaceScratch {
  public:
    FaceScratch() = default;
    ~FaceScratch();
    FaceScratch(const FaceScratch&) = delete;
    FaceScratch& operator=(const FaceScratch&) = delete;

    // The buffer's DC, holding a bitmap of exactly width x height compatible with windowDC,
    // and the brush of back; null DC when the buffer cannot be made.
    HDC Prepare(HDC windowDC, int width, int height, COLORREF back);
    HBRUSH Brush() const { return m_brush; }

  private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HBRUSH m_brush = nullptr;
    int m_width = 0, m_height = 0;
    COLORREF m_back = 0;
};

// Composes one edit frame and one button frame over the back colour in a buffer
// one frame high, then copies and stretches it onto the window DC (origin at the
// window's top-left corner). Without a scratch, makes and deletes its buffer, DC and
// brush every time.
void PaintFace(HDC windowDC, const FaceState& s);
void PaintFace(HDC windowDC, const FaceState& s, FaceScratch& scratch);

// Only the button's part of the face, pixel for pixel as PaintFace leaves it: for a change
// of the button's look alone. Draws no text and no icon.
void PaintFaceButton(HDC windowDC, const FaceState& s, FaceScratch& scratch);

} // namespace plush::components
