// The standard look of the controls: one table of colours and metrics (the
// system colours plus the version-6 borders and faces) and the drawing helpers
// every standard control shares, so they all look alike.
#pragma once

#include "platform/win32/Gdi.h"
#include "platform/win32/Types.h"

namespace plush::controls {

enum class ThemeColorRole {
    // From the system colours.
    Window,
    WindowText,
    Face,
    FaceText,
    GrayText,
    Highlight,
    HighlightText,
    // Field borders (edit, list box, closed combo).
    FieldBorder,
    FieldBorderHot,
    FieldBorderFocused,
    FieldBorderDisabled,
    ListBorder,
    // Check box glyph.
    CheckBorder,
    CheckBorderHot,
    CheckBorderPressed,
    CheckBorderDisabled,
    CheckFill,
    CheckFillHot,
    CheckFillPressed,
    CheckFillDisabled,
    CheckMark,
    CheckMarkDisabled,
    // Push buttons.
    ButtonFace,
    ButtonFaceHot,
    ButtonFacePressed,
    ButtonFaceDisabled,
    ButtonBorder,
    ButtonBorderHot,
    ButtonBorderPressed,
    ButtonBorderDisabled,
    ButtonBorderDefault,
    // Scroll bars.
    ScrollTrack,
    ScrollThumb,
    ScrollThumbHot,
    ScrollThumbPressed,
    ScrollArrow,
    ScrollArrowHot,
    ScrollArrowPressed,
    ScrollArrowDisabled,
    ScrollArrowBackHot,
    ScrollArrowBackPressed,
    // Message box.
    DialogBackground,
    DialogFooter,
    ErrorBadge,
    WarningBadge,
    InformationBadge,
    BadgeSymbol,
    WarningSymbol,
};

COLORREF ThemeColor(ThemeColorRole color);

// Metrics of the standard look, in pixels at 96 pixels per inch; ScaledLength and
// ScaledStroke give them at a window's density.
struct ThemeMetrics {
    static constexpr int kCheckBoxSize = 13;
    static constexpr int kCheckBoxCaptionGap = 4; // between the box and its caption
    static constexpr int kFocusPadding = 1;       // focus rectangle outside the caption text
    static constexpr int kPushButtonWidth = 75;
    static constexpr int kPushButtonHeight = 23;
    static constexpr int kPushButtonGap = 7;
    static constexpr int kScrollBarWidth = 17;
    static constexpr int kScrollArrowGlyph = 7; // width of an arrow glyph's base
    static constexpr int kMinThumbLength = 8;
    static constexpr int kFieldBorder = 1;
    static constexpr int kEditTextInset = 1; // text starts this far inside an edit's client area
    static constexpr int kMessageIconSize = 32;
    static constexpr int kMessageMargin = 24;  // round the icon and the text
    static constexpr int kMessageIconGap = 10; // between the icon and the text
    static constexpr int kMessageTextMaxWidth = 400;
    static constexpr int kMessageMinWidth = 180; // the client area's least width
    static constexpr int kMessageFooterHeight = 41;
    static constexpr int kMessageFooterInset = 11; // buttons from the footer's right edge
};

// A length of the look (a box, a glyph, a gap, a margin) at `dpi`: MulDiv(at96, dpi, 96),
// halves upwards. A density of 0 (no window) is taken as 96.
int ScaledLength(int at96, UINT dpi);
// A stroke's width (a border, a frame) at `dpi`: whole pixels only, at96 · dpi / 96 rounded
// down and at least one, so a hairline stays one sharp pixel at 1.25x and 1.5x and is two at 2x.
int ScaledStroke(int at96, UINT dpi);

// The interaction state a glyph or face is drawn in.
enum class GlyphState { Normal, Hot, Pressed, Disabled };
enum class CheckMark { Unchecked, Checked, Indeterminate };
enum class ButtonEmphasis { Plain, Default };
enum class ArrowDirection { Up, Down, Left, Right };
enum class ScrollAxis { Vertical, Horizontal };
enum class MessageIcon { None, Error, Warning, Information, Question };

// Fills with a colour through the DC brush, leaving the DC's brush colour as it was.
void FillSolid(HDC dc, const RECT& rect, COLORREF color);
// A ring `width` pixels deep just inside the rectangle.
void DrawFlatBorder(HDC dc, const RECT& rect, COLORREF color, int width = 1);
// The dotted focus rectangle (drawing it twice takes it away).
void DrawFocusRectangle(HDC dc, const RECT& rect);

// The side of the square check box glyph at `dpi` (13 at 96).
int CheckBoxSize(UINT dpi);
// The check box glyph with its top-left corner at `origin`, drawn at `dpi`.
void DrawCheckBoxGlyph(HDC dc, POINT origin, CheckMark mark, GlyphState state, UINT dpi);
// A push button's face, border included, at `dpi`; the caption is drawn by the caller.
void DrawPushButtonFace(HDC dc, const RECT& rect, GlyphState state, ButtonEmphasis emphasis, UINT dpi);
// The text colour of a push button or check box caption.
COLORREF CaptionColor(GlyphState state);

// The base of an arrow glyph at `dpi`, across its direction (7 at 96); the glyph is
// (base + 1) / 2 pixels deep.
int ArrowGlyphBase(UINT dpi);
// Scroll bar parts at `dpi`: an arrow button (background and glyph), the track and the thumb.
void DrawScrollArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, GlyphState state, UINT dpi);
void DrawScrollTrack(HDC dc, const RECT& rect);
void DrawScrollThumb(HDC dc, const RECT& rect, ScrollAxis axis, GlyphState state, UINT dpi);

// A message box icon, ScaledLength(kMessageIconSize, dpi) square, over pixels already
// filled with `background`, its edges smoothed against that colour.
void DrawMessageIcon(HDC dc, POINT origin, MessageIcon icon, COLORREF background, UINT dpi);

} // namespace plush::controls
