// One colour dialog window: the colour it holds (as RGB, with the hue,
// saturation and luminance shown for it), the basic and custom colours, the
// spectrum and luminance bar, the typed fields, the screen picker, its keys
// and its painting. ChooseColorA runs one; tests reach it through
// FindColorDialog while it runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/ColorDialogGeometry.h"
#include "platform/controls/dialogs/ColorDialogLayout.h"
#include "platform/controls/dialogs/ColorSpace.h"
#include "platform/win32/Types.h"
#include "platform/win32/Window.h"

namespace plush::controls {

// The child windows' ids.
inline constexpr int kColorHueId = 703, kColorSatId = 704, kColorLumId = 705, kColorRedId = 706,
                     kColorGreenId = 707, kColorBlueId = 708, kColorHtmlId = 709, kColorAddId = 712,
                     kColorPickId = 713;

// The typed fields, in tab order.
enum ColorField : int { kHueField, kSatField, kLumField, kRedField, kGreenField, kBlueField, kHtmlField };
inline constexpr int kColorFieldCount = 7;

// The parts the dialog draws itself; one of them has the focus while the dialog window has it.
enum class ColorDialogPart { None, Basic, Custom, Spectrum, LumBar };

class ColorDialogWindow {
  public:
    explicit ColorDialogWindow(const CHOOSECOLORA& cc);
    ~ColorDialogWindow();
    ColorDialogWindow(const ColorDialogWindow&) = delete;
    ColorDialogWindow& operator=(const ColorDialogWindow&) = delete;

    // Creates the window, runs it modally and says whether the user confirmed
    // (false also when it could not be made, or the loop ended without an answer).
    bool Run(HWND owner);

    HWND Window() const { return m_hwnd; }
    COLORREF Color() const { return m_rgb; }
    Hsl CurrentHsl() const { return m_hsl; }
    const std::array<COLORREF, ColorDialogLayout::kCustomCount>& CustomColors() const { return m_custom; }
    // The part that has the focus; None while a child window has it.
    ColorDialogPart FocusedPart() const;
    int CursorCell(ColorGrid grid) const { return grid == ColorGrid::Basic ? m_basicCursor : m_customCursor; }
    // The custom cell that "Add to Custom Colors" fills next.
    int CustomTarget() const { return m_customCursor; }
    bool Picking() const { return m_picking; }
    HWND Field(int field) const { return m_fields[static_cast<std::size_t>(field)]; }
    // Where everything lies at the dialog's density: the one it opened at, or the last change.
    const ColorDialogGeometry& Geometry() const { return m_geometry; }

  private:
    struct Stop {
        ColorDialogPart part; // None for a child window
        HWND hwnd;
    };
    enum class Drag { None, Spectrum, LumBar };

    // ColorDialogWindow.cpp: making, running, ending, the message dispatchers.
    bool Create(HWND owner);
    void CreateChildren();
    // A child at its 96-dpi place, moved and sized to the dialog's density.
    HWND MakeChild(const char* cls, const char* text, DWORD style, DWORD exStyle, const RECT& at96, int id);
    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void OnDpiChanged(UINT dpi, const RECT* suggested);
    LRESULT HandleChild(HWND child, UINT msg, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, WORD code);
    void End(bool confirmed);

    // ColorDialogColor.cpp: the colour held and what follows it.
    void SetRgb(COLORREF rgb, int fromField = -1);
    void SetHsl(Hsl hsl, int fromField = -1);
    void ShowColor(int exceptField);
    void ChooseCell(ColorGrid grid, int index);
    void AddCustomColor();
    void Invalidate();

    // ColorDialogFields.cpp: typed input, checked as it comes.
    void OnFieldChanged(int field);
    void OnFieldLeft(int field);
    std::string CanonicalText(int field) const;
    void WriteField(int field, const std::string& text);
    int FieldOf(HWND hwnd) const;

    // ColorDialogInput.cpp: keys, the pointer, the focus and the picker.
    void OnKeyDown(int vk);
    void OnPartKey(int vk);
    void OnButtonDown(POINT p);
    void OnMouseMove(POINT p);
    void OnButtonUp();
    void DragTo(POINT p);
    void MoveFocus(int step);
    void FocusStop(std::size_t stop);
    void FocusPart(ColorDialogPart part);
    void NoteChildFocus(HWND child);
    void UpdateDefaultButton(HWND focused);
    void StartPicking();
    void FinishPicking(POINT screen);
    void StopPicking();

    // ColorDialogPaint.cpp
    void Paint();
    void PaintInto(HDC dc) const;
    void PaintGrid(HDC dc, ColorGrid grid) const;
    void PaintSpectrum(HDC dc) const;
    void PaintLumBar(HDC dc) const;
    void PaintLabels(HDC dc) const;

    CHOOSECOLORA m_cc;
    ColorDialogGeometry m_geometry; // at the owner's density as the window is made, then the screen's
    COLORREF m_rgb = 0;
    Hsl m_hsl;
    std::array<COLORREF, ColorDialogLayout::kCustomCount> m_custom{};
    // The cell the colour was last chosen from, while the colour is still that cell's.
    ColorGrid m_chosenGrid = ColorGrid::Basic;
    int m_chosenCell = -1;
    int m_basicCursor = 0;
    int m_customCursor = 0;

    HWND m_hwnd = nullptr;
    HFONT m_font = nullptr;
    std::array<HWND, kColorFieldCount> m_fields{};
    std::array<std::string, kColorFieldCount> m_fieldText; // the last text not refused
    HWND m_add = nullptr, m_pick = nullptr, m_ok = nullptr, m_cancel = nullptr;
    std::vector<HWND> m_children;
    std::vector<RECT> m_childPlaces;   // each child's 96-dpi rectangle, for a new density
    std::vector<WNDPROC> m_childProcs; // the children's own procedures, behind our key filter
    std::vector<Stop> m_stops;         // tab order
    std::size_t m_focusStop = 0;       // the stop that has (or gets back) the focus
    WNDPROC m_proc;
    WNDPROC m_filter;

    bool m_writing = false; // fields being written by the dialog, not typed
    Drag m_drag = Drag::None;
    bool m_picking = false;
    bool m_confirmed = false;
};

// The dialog whose window this is, while it runs; null for any other window.
const ColorDialogWindow* FindColorDialog(HWND hwnd);

} // namespace plush::controls
