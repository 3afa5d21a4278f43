// The combo box window class "COMBOBOX": a selection field (or an "Edit"
// child) with a drop-down button, and the "ComboLBox" list it owns.
#pragma once

#include <memory>
#include <string>

#include "platform/controls/listbox/ListBox.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info);

namespace plush::controls {

inline constexpr const char* kComboBoxClass = "COMBOBOX";
inline constexpr int kComboEditId = 1001;

void RegisterComboBoxClass();

// Why the list closes: a choice was accepted, or the list was dismissed.
enum class CloseReason { Accept, Cancel };

class ComboBox : public DropDownHost, public std::enable_shared_from_this<ComboBox> {
  public:
    static std::shared_ptr<ComboBox> From(HWND hwnd);
    HWND List() const { return m_list; }

    ComboBox(HWND hwnd, const CREATESTRUCTA& cs);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void ListDismissed() override;

    // The geometry, in client coordinates (ComboBoxGeometry.cpp).
    RECT ButtonRect() const;
    RECT FieldRect() const;
    // The margin above and left of the selection field, border included, and the margins above
    // and below it together, at the window's density.
    int Frame() const;
    int FrameTotal() const;

  private:
    // Life (ComboBox.cpp)
    LRESULT OnCreate();
    void OnDestroy();
    bool Alive() const;
    void Notify(WORD code);
    LRESULT Forward(UINT msg, WPARAM wParam, LPARAM lParam) const;
    bool IsOwnerDraw() const { return (m_style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
    bool IsEditable() const { return (m_style & CBS_TYPEMASK) == CBS_DROPDOWN; }

    // Handlers of the dispatcher's messages that have no other home (ComboBox.cpp)
    void OnCommand(HWND from, WORD code);
    void OnSetFont(HFONT font, bool redraw);
    void OnEnable(bool enabled);
    void OnSize();
    LRESULT DialogCode() const;
    LRESULT ShowDropDown(bool show);
    LRESULT SetTopIndex(WPARAM row);
    LRESULT SetMinVisible(WPARAM count);
    LRESULT SetDroppedWidth(int width);
    LRESULT GetDroppedWidth() const;
    LRESULT LimitText(WPARAM limit);
    LRESULT GetEditSel(WPARAM start, LPARAM end) const;
    LRESULT SetEditSel(int start, int end);

    // Items and selection (ComboBoxItems.cpp)
    LRESULT AddString(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT DeleteString(WPARAM index);
    void ResetContent();
    LRESULT SetCurSel(WPARAM index);
    LRESULT SelectString(WPARAM start, LPARAM text);
    LRESULT GetItemHeight(WPARAM index) const;
    LRESULT SetItemHeight(WPARAM index, LPARAM height);
    LRESULT SetText(LPCSTR text);
    LRESULT GetText(WPARAM size, LPSTR buffer) const;
    LRESULT GetTextLength() const;
    std::string SelectedText() const;
    void SelectionShown();
    void SetEditText(const std::string& text);
    int Selection() const;

    // Measuring and drawing requests (ComboBoxOwnerDraw.cpp)
    int MeasureField();
    int MeasureFixedRows();
    LRESULT RelayMeasure(WPARAM wParam, LPARAM lParam);
    LRESULT RelayDraw(WPARAM wParam, LPARAM lParam);
    LRESULT RelayColor(UINT msg, WPARAM wParam, LPARAM lParam);

    // Geometry and painting (ComboBoxGeometry.cpp, ComboBoxPaint.cpp)
    void ApplyClosedHeight();
    void OnWindowPosChanging(WINDOWPOS* pos) const;
    void PlaceEdit();
    RECT DroppedRect() const;
    LRESULT GetDroppedControlRect(RECT* rect) const;
    LRESULT FillInfo(COMBOBOXINFO* info) const;
    void OnPaint();
    void PaintFace(HDC dc);
    void PaintField(HDC dc);
    HBRUSH AskFieldColors(HDC dc, bool enabled);
    void RepaintField();
    void InvalidateFrame();
    void RefreshFace();

    // Opening and closing (ComboBoxDropDown.cpp)
    // A press on the face keeps the mouse on the combo until the pointer reaches the list.
    enum class OpenedBy { Press, Request };
    void DropDown(OpenedBy by = OpenedBy::Request);
    void SizeList();
    void ShowSelectionFirst();
    bool OnTrackingMove(POINT p, WPARAM keys);
    bool OnTrackingRelease(POINT p, WPARAM keys);
    void OnCaptureChanged(HWND newCapture);
    void OnCancelMode();
    bool OverList(POINT client, POINT* inList) const;
    void HideList();
    void CloseUp(CloseReason reason);
    void OnListCommand(WORD code);
    void ToggleByKey();

    // The drop-down button's look (ComboBoxInput.cpp): each change draws the field again.
    //   look             event                                        new look     drawn again
    //   Normal           the pointer moves onto the button            Hot          yes
    //   Hot              the pointer moves back onto the field        Normal       yes
    //   any              the pointer leaves the combo                 Normal       yes, always
    //   any              a press on the button opens the list         Pressed      yes
    //   any              a press on the field opens the list          Armed        no
    //   Armed            the first move with the mouse button held    Pressed      yes
    //   Armed, Pressed   the release after that press                 Hot, Normal  yes
    // An editable combo draws its edit child again instead of a field of its own.
    enum class ButtonLook { Normal, Hot, Armed, Pressed };
    void SetButtonLook(ButtonLook look);
    void ShowButtonLook();
    ButtonLook LookAt(POINT p) const;
    void OnPointerMove(POINT p, WPARAM keys);
    void OnMouseLeave();

    // Keyboard, mouse, focus and the edit child (ComboBoxInput.cpp, ComboBoxEdit.cpp)
    bool OnKeyDown(int vk, bool alt);
    void OnChar(WPARAM ch);
    void OnMouseDown(POINT p);
    void OnWheel(int delta);
    void StepSelection(int target);
    void OnSetFocus();
    void OnKillFocus(HWND newFocus);
    void CreateEdit();
    void OnEditCommand(WORD code);
    void OnEditTextChanged();
    int EditTextMatch() const;
    LRESULT EditProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam);
    bool OnEditKeyDown(int vk, bool alt);
    bool FocusIsInside(HWND hwnd) const;

    HWND m_hwnd;
    HWND m_parent;
    DWORD m_style;
    int m_id;
    HWND m_list = nullptr;
    HWND m_edit = nullptr;
    WNDPROC m_editOldProc;
    WNDPROC m_editProc;
    HWND m_editLosingTo = nullptr; // where the focus goes as the edit child loses it
    HFONT m_font = nullptr;
    int m_fieldHeight = 0;
    int m_createdHeight;       // the dropped height of older versions, kept for CB_GETDROPPEDCONTROLRECT
    std::string m_createdText; // the window's name at creation: an editable combo's first text
    int m_minVisible = 30;
    int m_droppedWidth = 0;
    int m_reported = -1; // the selection the parent last heard of
    bool m_dropped = false;
    bool m_faceTracking = false; // the combo holds the mouse from a press on its face
    ButtonLook m_buttonLook = ButtonLook::Normal;
    bool m_leaveTracked = false; // a WM_MOUSELEAVE was asked for
    bool m_focused = false;
    bool m_settingEdit = false;
    bool m_closing = false;
    bool m_destroyed = false;
};

// A row's text as CB_GETLBTEXT copies it, read from the combo's list in one call: for drawing a
// row, which through messages asks for the length and then the text. It stays valid until the
// list changes. Null when `combo` is no combo box, the row is not there or the list keeps no
// strings (CB_GETLBTEXT then gives the row's data).
const std::string* ComboRowText(HWND combo, int row);

} // namespace plush::controls
