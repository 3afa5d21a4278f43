// The colour dialog window: made with its children, run by the window
// manager's modal loop, ended by OK, Cancel, Return, Escape or its close box.
#include "platform/controls/dialogs/ColorDialogWindow.h"

#include <algorithm>
#include <map>

#include "platform/controls/button/Button.h"
#include "platform/controls/core/ControlLabels.h"
#include "platform/controls/dialogs/DialogFrame.h"
#include "platform/controls/edit/Edit.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::controls {

namespace {

using L = ColorDialogLayout;

// The dialogs that run now (one at a time in practice, but a dialog may open another).
std::map<HWND, const ColorDialogWindow*>& Running() {
    static std::map<HWND, const ColorDialogWindow*> running;
    return running;
}

constexpr COLORREF kRgbMask = 0x00FFFFFF;
constexpr COLORREF kWhite = 0x00FFFFFF;

struct FieldPlace {
    int id;
    RECT rect;
};

// A field's id and its place at 96 dpi.
FieldPlace FieldPlaceOf(int field) {
    static constexpr int ids[kColorFieldCount] = {kColorHueId,   kColorSatId,  kColorLumId, kColorRedId,
                                                  kColorGreenId, kColorBlueId, kColorHtmlId};
    RECT r = field == kHtmlField ? L::kHtmlField : L::NumberField(field);
    return {ids[field], r};
}

} // namespace

const ColorDialogWindow* FindColorDialog(HWND hwnd) {
    auto it = Running().find(hwnd);
    return it == Running().end() ? nullptr : it->second;
}

ColorDialogWindow::ColorDialogWindow(const CHOOSECOLORA& cc) : m_cc(cc) {
    // Only an RGB value comes in: a high byte (a system colour's flag) is no part of it.
    m_rgb = (cc.Flags & CC_RGBINIT) ? (cc.rgbResult & kRgbMask) : 0;
    m_hsl = RgbToHsl(m_rgb);
    m_custom.fill(kWhite);
    if (cc.lpCustColors)
        for (std::size_t i = 0; i < m_custom.size(); ++i)
            m_custom[i] = cc.lpCustColors[i] & kRgbMask;
    const auto& basic = BasicColors();
    if (auto it = std::find(basic.begin(), basic.end(), m_rgb); it != basic.end()) {
        m_chosenGrid = ColorGrid::Basic;
        m_chosenCell = m_basicCursor = static_cast<int>(it - basic.begin());
    } else if (auto c = std::find(m_custom.begin(), m_custom.end(), m_rgb); c != m_custom.end()) {
        m_chosenGrid = ColorGrid::Custom;
        m_chosenCell = m_customCursor = static_cast<int>(c - m_custom.begin());
    }
    m_proc =
        user::RegisterProcedure([this](HWND h, UINT m, WPARAM w, LPARAM l) { return Handle(h, m, w, l); });
    m_filter = user::RegisterProcedure(
        [this](HWND h, UINT m, WPARAM w, LPARAM l) { return HandleChild(h, m, w, l); });
}

ColorDialogWindow::~ColorDialogWindow() {
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    Running().erase(m_hwnd);
    if (m_font) DeleteObject(m_font);
    user::RetireProcedure(m_filter);
    user::RetireProcedure(m_proc);
}

bool ColorDialogWindow::Run(HWND owner) {
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (!Create(root)) return false;
    user::RunModalLoop(m_hwnd);
    // Still open: the loop ended without an answer (the input ran out, or the session quits).
    if (IsWindow(m_hwnd)) End(false);
    return m_confirmed;
}

bool ColorDialogWindow::Create(HWND owner) {
    if (!RegisterDialogClass() || !RegisterButtonClass() || !RegisterEditClass()) return false;
    // The dialog opens at its owner's density (the screen's without one), its font and every
    // length grown with it.
    UINT dpi = owner ? GetDpiForWindow(owner) : GetDpiForSystem();
    m_geometry = ColorDialogGeometry(dpi ? dpi : GetDpiForSystem());
    m_font = CreateFontA(-ColorDialogGeometry::FontHeight(m_geometry.Dpi()), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                         DEFAULT_CHARSET, 0, 0, 0, 0, "Segoe UI");
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    DWORD exStyle = WS_EX_DLGMODALFRAME;
    const SIZE client = m_geometry.Client();
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    POINT at = CentreDialogOn(owner, size);
    m_hwnd = CreateWindowExA(exStyle, kDialogClassName, "Color", style, at.x, at.y, size.cx, size.cy, owner,
                             nullptr, nullptr, nullptr);
    if (!m_hwnd) return false;
    SetWindowLongA(m_hwnd, GWL_WNDPROC, static_cast<LONG_PTR>(m_proc));
    Running()[m_hwnd] = this;
    CreateChildren();
    ShowColor(-1);
    return true;
}

HWND ColorDialogWindow::MakeChild(const char* cls, const char* text, DWORD style, DWORD exStyle,
                                  const RECT& at96, int id) {
    const RECT r = m_geometry.Scaled(at96);
    HWND h = CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, r.left, r.top,
                             r.right - r.left, r.bottom - r.top, m_hwnd,
                             reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    if (!h) return nullptr;
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    m_children.push_back(h);
    m_childPlaces.push_back(at96);
    m_childProcs.push_back(WNDPROC(SetWindowLongA(h, GWL_WNDPROC, static_cast<LONG_PTR>(m_filter))));
    return h;
}

// Laid out afresh at the new density, as a dialog opened there is, where the suggestion puts it.
void ColorDialogWindow::OnDpiChanged(UINT dpi, const RECT* suggested) {
    if (dpi == 0 || dpi == m_geometry.Dpi()) return;
    HFONT font = CreateFontA(-ColorDialogGeometry::FontHeight(dpi), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                             DEFAULT_CHARSET, 0, 0, 0, 0, "Segoe UI");
    if (!font) return; // the dialog stays as it was laid out
    m_geometry = ColorDialogGeometry(dpi);
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        const RECT r = m_geometry.Scaled(m_childPlaces[i]);
        SendMessageA(m_children[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowPos(m_children[i], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_font) DeleteObject(m_font);
    m_font = font;
    PlaceDialogAfterDpiChange(m_hwnd, m_geometry.Client(), suggested);
}

// Tab order: the basic and custom colours, Add, the spectrum and the bar, the fields, Pick, OK, Cancel.
void ColorDialogWindow::CreateChildren() {
    m_stops.push_back({ColorDialogPart::Basic, nullptr});
    m_stops.push_back({ColorDialogPart::Custom, nullptr});
    m_add = MakeChild(kButtonClassName, "Add to Custom Colors", BS_PUSHBUTTON, 0, L::kAddButton, kColorAddId);
    m_stops.push_back({ColorDialogPart::None, m_add});
    m_stops.push_back({ColorDialogPart::Spectrum, nullptr});
    m_stops.push_back({ColorDialogPart::LumBar, nullptr});
    // The painted labels name the fields for assistive technology.
    static constexpr const char* labels[kColorFieldCount] = {"Hue",   "Sat",  "Lum", "Red",
                                                             "Green", "Blue", "HTML"};
    for (int f = 0; f < kColorFieldCount; ++f) {
        FieldPlace place = FieldPlaceOf(f);
        m_fields[static_cast<std::size_t>(f)] =
            MakeChild(kEditClassName, "", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, place.rect, place.id);
        SetControlLabel(m_fields[static_cast<std::size_t>(f)], labels[f]);
        m_stops.push_back({ColorDialogPart::None, m_fields[static_cast<std::size_t>(f)]});
    }
    m_pick = MakeChild(kButtonClassName, "Pick", BS_PUSHBUTTON, 0, L::kPickButton, kColorPickId);
    m_stops.push_back({ColorDialogPart::None, m_pick});
    m_ok = MakeChild(kButtonClassName, "OK", BS_DEFPUSHBUTTON, 0, L::kOkButton, IDOK);
    m_stops.push_back({ColorDialogPart::None, m_ok});
    m_cancel = MakeChild(kButtonClassName, "Cancel", BS_PUSHBUTTON, 0, L::kCancelButton, IDCANCEL);
    m_stops.push_back({ColorDialogPart::None, m_cancel});
    m_focusStop = 0; // the basic colours
}

void ColorDialogWindow::End(bool confirmed) {
    m_confirmed = confirmed;
    if (m_picking) StopPicking();
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
}

void ColorDialogWindow::OnCommand(int id, WORD code) {
    if (code == BN_CLICKED) {
        switch (id) {
        case IDOK:
            return End(true);
        case IDCANCEL:
            return End(false);
        case kColorAddId:
            return AddCustomColor();
        case kColorPickId:
            return StartPicking();
        default:
            return;
        }
    }
    int field = -1;
    for (int f = 0; f < kColorFieldCount; ++f)
        if (FieldPlaceOf(f).id == id) field = f;
    if (field < 0) return;
    if (code == EN_CHANGE) OnFieldChanged(field);
    if (code == EN_KILLFOCUS) OnFieldLeft(field);
}

// The children's messages pass through here first, so the dialog answers the keys a dialog answers.
LRESULT ColorDialogWindow::HandleChild(HWND child, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return DefWindowProcA(child, msg, wParam, lParam);
    WNDPROC own = m_childProcs[static_cast<std::size_t>(it - m_children.begin())];
    bool isField = FieldOf(child) >= 0;
    if (msg == WM_KEYDOWN) {
        auto vk = static_cast<int>(wParam);
        // Return in a field confirms; a focused push button answers Return itself.
        if (vk == VK_TAB || vk == VK_ESCAPE || (vk == VK_RETURN && isField)) {
            OnKeyDown(vk);
            return 0;
        }
        // The arrows move from button to button; in a field they move the caret.
        if (!isField && (vk == VK_LEFT || vk == VK_UP || vk == VK_RIGHT || vk == VK_DOWN)) {
            MoveFocus(vk == VK_LEFT || vk == VK_UP ? -1 : 1);
            return 0;
        }
    }
    if (msg == WM_SETFOCUS) NoteChildFocus(child);
    return CallWindowProcA(own, child, msg, wParam, lParam);
}

LRESULT ColorDialogWindow::Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CLOSE:
        End(false);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) FocusStop(m_focusStop);
        return 0;
    case WM_SETFOCUS:
        // The focus comes back to where it was: a child window, or one of the parts drawn here.
        if (m_stops[m_focusStop].hwnd) {
            FocusStop(m_focusStop);
            return 0;
        }
        UpdateDefaultButton(nullptr);
        Invalidate();
        return 0;
    case WM_KILLFOCUS:
        Invalidate();
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp();
        return 0;
    case WM_RBUTTONDOWN:
        if (m_picking) StopPicking();
        return 0;
    case WM_CAPTURECHANGED:
        m_drag = Drag::None;
        if (m_picking && reinterpret_cast<HWND>(lParam) != m_hwnd) StopPicking();
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CTLCOLORBTN:
        SetBkColor(reinterpret_cast<HDC>(wParam), ThemeColor(ThemeColorRole::Face));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

} // namespace plush::controls
