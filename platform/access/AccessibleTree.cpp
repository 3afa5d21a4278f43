// The nodes read from the windows: roles from the standard class a window stands on, states
// from its styles and the control's own answers, names from captions and the class library.
#include "platform/access/AccessibleTree.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/controls/StandardClasses.h"
#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/core/ControlLabels.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::access {

namespace {

NameSource& Source() {
    static NameSource source;
    return source;
}

std::string& ApplicationName() {
    static std::string name = "plushdemo";
    return name;
}

enum class Kind { None, Top, Dialog, Combo, List, Edit, Button, Other };

std::string ClassOf(HWND hwnd) {
    char buffer[256] = {};
    RealGetWindowClassA(hwnd, buffer, sizeof buffer);
    return buffer;
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

Kind KindOf(HWND hwnd) {
    if (!IsWindow(hwnd)) return Kind::None;
    const std::string cls = ClassOf(hwnd);
    if (cls == "ComboBox") return Kind::Combo;
    if (cls == "ComboLBox" || cls == "ListBox") return Kind::List;
    if (cls == "Edit") return Kind::Edit;
    if (cls == "Button") return Kind::Button;
    if (cls == "#32770") return Kind::Dialog;
    if (!(StyleOf(hwnd) & WS_CHILD)) return Kind::Top;
    return Kind::Other;
}

bool IsComboList(HWND hwnd) {
    return ClassOf(hwnd) == "ComboLBox";
}

std::string WindowText(HWND hwnd) {
    int n = GetWindowTextLengthA(hwnd);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    int got = GetWindowTextA(hwnd, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(std::clamp(got, 0, n)));
    return text;
}

std::string RowText(HWND list, int row) {
    LRESULT n = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (n <= 0 || n > (1 << 20)) return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    LRESULT got =
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, n)));
    return text;
}

int RowCount(HWND list) {
    LRESULT n = SendMessageA(list, LB_GETCOUNT, 0, 0);
    return n > 0 ? static_cast<int>(n) : 0;
}

COMBOBOXINFO ComboInfo(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(combo, &info)) info = COMBOBOXINFO{};
    return info;
}

struct ListSearch {
    HWND list;
    HWND combo;
};

BOOL FindComboOfList(HWND hwnd, LPARAM lParam) {
    auto* search = reinterpret_cast<ListSearch*>(lParam);
    if (ClassOf(hwnd) != "ComboBox" || ComboInfo(hwnd).hwndList != search->list) return TRUE;
    search->combo = hwnd;
    return FALSE;
}

// The combo that owns a drop-down list: one of the windows of the list's owner.
HWND ComboOfList(HWND list) {
    if (ClassOf(list) != "ComboLBox") return nullptr;
    HWND owner = GetWindow(list, GW_OWNER);
    if (!owner) return nullptr;
    if (ClassOf(owner) == "ComboBox" && ComboInfo(owner).hwndList == list) return owner;
    ListSearch search{list, nullptr};
    EnumChildWindows(owner, FindComboOfList, reinterpret_cast<LPARAM>(&search));
    return search.combo;
}

// The edit field of a combo, null when it has none.
HWND ComboEdit(HWND combo) {
    HWND item = ComboInfo(combo).hwndItem;
    return item && item != combo && IsWindow(item) ? item : nullptr;
}

HWND ComboOfEdit(HWND edit) {
    HWND parent = GetParent(edit);
    return KindOf(parent) == Kind::Combo && ComboEdit(parent) == edit ? parent : nullptr;
}

bool IsCheckStyle(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool IsRadioStyle(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool HasCaption(Role role) {
    return role == Role::Frame || role == Role::Dialog || role == Role::PushButton ||
           role == Role::CheckBox || role == Role::RadioButton;
}

// The window that speaks for the node's text: a combo with an edit field is read through it.
HWND TextWindow(Node node) {
    if (node.IsRoot() || node.IsRow()) return nullptr;
    Kind k = KindOf(node.hwnd);
    if (k == Kind::Edit) return node.hwnd;
    if (k == Kind::Combo) return ComboEdit(node.hwnd);
    return nullptr;
}

bool ShownWindow(HWND hwnd) {
    return IsWindowVisible(hwnd) && !IsIconic(GetAncestor(hwnd, GA_ROOT));
}

bool EnabledWindow(HWND hwnd) {
    for (int depth = 0; hwnd && depth < 64; ++depth, hwnd = GetParent(hwnd))
        if (!IsWindowEnabled(hwnd)) return false;
    return true;
}

RECT RowRect(HWND list, int row) {
    RECT r{};
    if (SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r)) == LB_ERR)
        return RECT{};
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ClientToScreen(list, &a);
    ClientToScreen(list, &b);
    return RECT{a.x, a.y, b.x, b.y};
}

bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

std::vector<HWND> ChildWindows(HWND hwnd) {
    std::vector<HWND> out;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c && out.size() < 4096; c = GetWindow(c, GW_HWNDNEXT))
        if (IsWindowVisible(c)) out.push_back(c);
    // Topmost first on the window list: the one made first comes first in the tree.
    std::reverse(out.begin(), out.end());
    return out;
}

// Characters counted as UTF-8 lead bytes.
bool IsLead(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

int CharactersBefore(const std::string& text, std::size_t bytes) {
    bytes = std::min(bytes, text.size());
    return static_cast<int>(
        std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bytes), IsLead));
}

} // namespace

int CharacterCount(const std::string& text) {
    return CharactersBefore(text, text.size());
}

std::size_t ByteOffset(const std::string& text, int characters) {
    if (characters <= 0) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsLead(text[i]) && seen++ == characters) return i;
    return text.size();
}

std::string Substring(const std::string& text, int start, int end) {
    int count = CharacterCount(text);
    if (end < 0 || end > count) end = count;
    start = std::clamp(start, 0, end);
    std::size_t a = ByteOffset(text, start), b = ByteOffset(text, end);
    return text.substr(a, b - a);
}

const char* RoleName(Role role) {
    switch (role) {
    case Role::CheckBox:
        return "check box";
    case Role::ComboBox:
        return "combo box";
    case Role::Dialog:
        return "dialog";
    case Role::Frame:
        return "frame";
    case Role::List:
        return "list";
    case Role::ListItem:
        return "list item";
    case Role::Panel:
        return "panel";
    case Role::PushButton:
        return "push button";
    case Role::RadioButton:
        return "radio button";
    case Role::ScrollBar:
        return "scroll bar";
    case Role::Text:
        return "text";
    case Role::Application:
        return "application";
    case Role::Unknown:
        return "unknown";
    case Role::Invalid:
        break;
    }
    return "invalid";
}

const std::vector<State>& AllStates() {
    static const std::vector<State> all = {
        State::Active,     State::Checked,        State::Collapsed, State::Editable, State::Enabled,
        State::Expandable, State::Expanded,       State::Focusable, State::Focused,  State::Modal,
        State::Selectable, State::Selected,       State::Sensitive, State::Showing,  State::SingleLine,
        State::Visible,    State::SelectableText, State::Checkable, State::HasPopup, State::ReadOnly};
    return all;
}

const char* StateName(State state) {
    switch (state) {
    case State::Active:
        return "active";
    case State::Checked:
        return "checked";
    case State::Collapsed:
        return "collapsed";
    case State::Editable:
        return "editable";
    case State::Enabled:
        return "enabled";
    case State::Expandable:
        return "expandable";
    case State::Expanded:
        return "expanded";
    case State::Focusable:
        return "focusable";
    case State::Focused:
        return "focused";
    case State::Modal:
        return "modal";
    case State::Selectable:
        return "selectable";
    case State::Selected:
        return "selected";
    case State::Sensitive:
        return "sensitive";
    case State::Showing:
        return "showing";
    case State::SingleLine:
        return "single-line";
    case State::Visible:
        return "visible";
    case State::SelectableText:
        return "selectable-text";
    case State::Checkable:
        return "checkable";
    case State::HasPopup:
        return "has-popup";
    case State::ReadOnly:
        return "read-only";
    }
    return "?";
}

void SetNameSource(NameSource source) {
    Source() = std::move(source);
}

void SetApplicationName(std::string name) {
    ApplicationName() = std::move(name);
}

std::string ChooseName(const std::string& caption, const NameParts& parts) {
    for (const std::string* s : {&caption, &parts.label, &parts.hint, &parts.name})
        if (!s->empty()) return *s;
    return {};
}

bool Exists(Node node) {
    if (node.IsRoot()) return true;
    if (!IsWindow(node.hwnd)) return false;
    if (node.row < 0) return true;
    return KindOf(node.hwnd) == Kind::List && node.row < RowCount(node.hwnd);
}

Role RoleOf(Node node) {
    if (node.IsRoot()) return Role::Application;
    if (!Exists(node)) return Role::Invalid;
    if (node.IsRow()) return Role::ListItem;
    switch (KindOf(node.hwnd)) {
    case Kind::Top:
        return (StyleOf(node.hwnd) & WS_CAPTION) == WS_CAPTION ? Role::Frame : Role::Panel;
    case Kind::Dialog:
        return Role::Dialog;
    case Kind::Combo:
        return Role::ComboBox;
    case Kind::List:
        return Role::List;
    case Kind::Edit:
        return Role::Text;
    case Kind::Button: {
        DWORD style = StyleOf(node.hwnd);
        if (IsCheckStyle(style)) return Role::CheckBox;
        if (IsRadioStyle(style)) return Role::RadioButton;
        if ((style & BS_TYPEMASK) == BS_GROUPBOX) return Role::Panel;
        return Role::PushButton;
    }
    case Kind::Other:
        return ClassOf(node.hwnd) == "ScrollBar" ? Role::ScrollBar : Role::Panel;
    case Kind::None:
        break;
    }
    return Role::Unknown;
}

StateSet StatesOf(Node node) {
    StateSet s;
    if (node.IsRoot() || !Exists(node)) return s;
    const Role role = RoleOf(node);
    if (node.IsRow()) {
        HWND list = node.hwnd;
        if (EnabledWindow(ComboOfList(list) ? ComboOfList(list) : list))
            s.Add(State::Enabled), s.Add(State::Sensitive);
        s.Add(State::Selectable);
        s.Add(State::Visible);
        if (ShownWindow(list)) s.Add(State::Showing);
        if (SendMessageA(list, LB_GETCURSEL, 0, 0) == node.row) s.Add(State::Selected);
        return s;
    }
    HWND hwnd = node.hwnd;
    const DWORD style = StyleOf(hwnd);
    if (EnabledWindow(hwnd)) s.Add(State::Enabled), s.Add(State::Sensitive);
    if (IsWindowVisible(hwnd)) s.Add(State::Visible);
    if (ShownWindow(hwnd)) s.Add(State::Showing);
    HWND focus = GetFocus();
    switch (role) {
    case Role::Frame:
    case Role::Dialog: {
        if (GetActiveWindow() == hwnd) s.Add(State::Active);
        HWND owner = GetWindow(hwnd, GW_OWNER);
        if (role == Role::Dialog && owner && !IsWindowEnabled(owner)) s.Add(State::Modal);
        break;
    }
    case Role::ComboBox: {
        s.Add(State::Focusable);
        if (focus == hwnd) s.Add(State::Focused);
        s.Add(State::Expandable);
        s.Add(State::HasPopup);
        s.Add(SendMessageA(hwnd, CB_GETDROPPEDSTATE, 0, 0) ? State::Expanded : State::Collapsed);
        if (ComboEdit(hwnd)) s.Add(State::Editable);
        break;
    }
    case Role::List:
        if (!ComboOfList(hwnd)) {
            s.Add(State::Focusable);
            if (focus == hwnd) s.Add(State::Focused);
        }
        break;
    case Role::Text:
        s.Add(State::Focusable);
        if (focus == hwnd) s.Add(State::Focused);
        s.Add(State::SelectableText);
        if (!(style & ES_MULTILINE)) s.Add(State::SingleLine);
        if (style & ES_READONLY)
            s.Add(State::ReadOnly);
        else
            s.Add(State::Editable);
        break;
    case Role::CheckBox:
    case Role::RadioButton:
        s.Add(State::Checkable);
        if (SendMessageA(hwnd, BM_GETCHECK, 0, 0) == static_cast<LRESULT>(BST_CHECKED)) s.Add(State::Checked);
        [[fallthrough]];
    case Role::PushButton:
        s.Add(State::Focusable);
        if (focus == hwnd) s.Add(State::Focused);
        break;
    default:
        if (style & WS_TABSTOP) s.Add(State::Focusable);
        if (focus == hwnd) s.Add(State::Focusable), s.Add(State::Focused);
        break;
    }
    return s;
}

std::string NameOf(Node node) {
    if (node.IsRoot()) return ApplicationName();
    if (!Exists(node)) return {};
    if (node.IsRow()) return RowText(node.hwnd, node.row);
    HWND hwnd = node.hwnd;
    // A combo's list and edit field are named as the combo is.
    if (HWND combo = ComboOfList(hwnd)) hwnd = combo;
    if (HWND combo = ComboOfEdit(hwnd)) hwnd = combo;
    const Role role = RoleOf(Node{hwnd});
    NameParts parts = Source() ? Source()(hwnd) : NameParts{};
    if (parts.label.empty()) parts.label = controls::ControlLabel(hwnd);
    return ChooseName(HasCaption(role) ? WindowText(hwnd) : std::string(), parts);
}

std::string DescriptionOf(Node node) {
    if (node.IsRoot() || node.IsRow() || !Exists(node) || !Source()) return {};
    NameParts parts = Source()(node.hwnd);
    return parts.hint != NameOf(node) ? parts.hint : std::string();
}

std::string ValueOf(Node node) {
    if (node.IsRoot() || node.IsRow() || !Exists(node)) return {};
    switch (RoleOf(node)) {
    case Role::ComboBox: {
        if (HWND edit = ComboEdit(node.hwnd)) return WindowText(edit);
        HWND list = ComboInfo(node.hwnd).hwndList;
        LRESULT sel = SendMessageA(list, LB_GETCURSEL, 0, 0);
        return sel >= 0 ? RowText(list, static_cast<int>(sel)) : std::string();
    }
    case Role::Text:
        return WindowText(node.hwnd);
    default:
        return {};
    }
}

Node ParentOf(Node node) {
    if (node.IsRoot() || !Exists(node)) return Node{};
    if (node.IsRow()) return Node{node.hwnd};
    if (HWND combo = ComboOfList(node.hwnd)) return Node{combo};
    HWND parent = GetParent(node.hwnd);
    if ((StyleOf(node.hwnd) & WS_CHILD) && parent) return Node{parent};
    return Node{};
}

std::vector<Node> ChildrenOf(Node node) {
    std::vector<Node> out;
    if (node.IsRoot()) {
        // The framed top-level windows that are shown, in the order they were made.
        std::vector<HWND> tops;
        for (HWND t = GetTopWindow(nullptr); t && tops.size() < 4096; t = GetWindow(t, GW_HWNDNEXT))
            if (IsWindowVisible(t) && !IsComboList(t)) tops.push_back(t);
        std::sort(tops.begin(), tops.end(), [](HWND a, HWND b) {
            return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
        });
        for (HWND t : tops)
            out.push_back(Node{t});
        return out;
    }
    if (!Exists(node) || node.IsRow()) return out;
    switch (KindOf(node.hwnd)) {
    case Kind::List:
        for (int row = 0, n = RowCount(node.hwnd); row < n; ++row)
            out.push_back(Node{node.hwnd, row});
        return out;
    case Kind::Combo: {
        if (HWND edit = ComboEdit(node.hwnd)) out.push_back(Node{edit});
        if (HWND list = ComboInfo(node.hwnd).hwndList; IsWindow(list)) out.push_back(Node{list});
        return out;
    }
    case Kind::Edit:
    case Kind::Button:
        return out;
    default:
        for (HWND c : ChildWindows(node.hwnd))
            out.push_back(Node{c});
        return out;
    }
}

int ChildCount(Node node) {
    if (!node.IsRoot() && Exists(node) && !node.IsRow() && KindOf(node.hwnd) == Kind::List)
        return RowCount(node.hwnd);
    return static_cast<int>(ChildrenOf(node).size());
}

int IndexInParent(Node node) {
    if (node.IsRoot() || !Exists(node)) return -1;
    if (node.IsRow()) return node.row;
    std::vector<Node> siblings = ChildrenOf(ParentOf(node));
    auto it = std::find(siblings.begin(), siblings.end(), node);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

HWND TopLevelOf(Node node) {
    if (node.IsRoot() || !Exists(node)) return nullptr;
    Node n = node;
    for (int depth = 0; depth < 64; ++depth) {
        Node p = ParentOf(n);
        if (p.IsRoot()) return n.hwnd;
        n = p;
    }
    return nullptr;
}

RECT ExtentsOf(Node node) {
    if (node.IsRoot() || !Exists(node)) return RECT{};
    if (node.IsRow()) return RowRect(node.hwnd, node.row);
    RECT r{};
    GetWindowRect(node.hwnd, &r);
    return r;
}

namespace {

// The deepest shown node at the point, `node` itself included; a drop-down list lies outside
// its combo, so every shown descendant is looked at, the last (topmost) first.
std::optional<Node> HitIn(Node node, POINT screen, int depth) {
    if (depth > 64) return std::nullopt;
    std::vector<Node> children = ChildrenOf(node);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (StatesOf(*it).Has(State::Showing))
            if (std::optional<Node> hit = HitIn(*it, screen, depth + 1)) return hit;
    if (!node.IsRoot() && Contains(ExtentsOf(node), screen)) return node;
    return std::nullopt;
}

} // namespace

Node NodeAtPoint(Node node, POINT screen) {
    return HitIn(node, screen, 0).value_or(Node{});
}

bool GrabFocus(Node node) {
    if (node.IsRoot() || !Exists(node)) return false;
    if (node.IsRow()) return SelectRow(node, node.row);
    if (!StatesOf(node).Has(State::Focusable)) return false;
    HWND target = node.hwnd;
    if (HWND edit = ComboEdit(node.hwnd)) target = edit;
    SetFocus(target);
    return GetFocus() == target;
}

std::vector<ActionInfo> ActionsOf(Node node) {
    if (node.IsRoot() || node.IsRow() || !Exists(node)) return {};
    switch (RoleOf(node)) {
    case Role::ComboBox:
        return {{"toggle", "Opens or closes the list", "F4"}};
    case Role::PushButton:
    case Role::CheckBox:
    case Role::RadioButton:
        return {{"click", "Clicks the button", ""}};
    default:
        return {};
    }
}

bool DoAction(Node node, int index) {
    if (index < 0 || index >= static_cast<int>(ActionsOf(node).size())) return false;
    if (RoleOf(node) == Role::ComboBox) {
        bool open = SendMessageA(node.hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
        SendMessageA(node.hwnd, CB_SHOWDROPDOWN, open ? FALSE : TRUE, 0);
        return true;
    }
    SendMessageA(node.hwnd, BM_CLICK, 0, 0);
    return true;
}

HWND ListOf(Node node) {
    if (node.IsRoot() || node.IsRow() || !Exists(node)) return nullptr;
    Kind k = KindOf(node.hwnd);
    if (k == Kind::List) return node.hwnd;
    if (k == Kind::Combo) {
        HWND list = ComboInfo(node.hwnd).hwndList;
        return IsWindow(list) ? list : nullptr;
    }
    return nullptr;
}

int SelectedRow(Node node) {
    HWND list = ListOf(node);
    if (!list) return -1;
    LRESULT sel = SendMessageA(list, LB_GETCURSEL, 0, 0);
    return sel >= 0 ? static_cast<int>(sel) : -1;
}

bool SelectRow(Node node, int row) {
    HWND list = ListOf(node);
    if (!list || row < 0 || row >= RowCount(list)) return false;
    if (HWND combo = ComboOfList(list)) {
        // Chosen as a person chooses it: the combo's owner hears of the change.
        if (SendMessageA(combo, CB_GETCURSEL, 0, 0) == row) return true;
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
        if (HWND parent = GetParent(combo))
            SendMessageA(parent, WM_COMMAND,
                         MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(combo)), CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(combo));
        return SelectedRow(node) == row;
    }
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    if (HWND parent = GetParent(list))
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(list)), LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    return SelectedRow(node) == row;
}

bool HasText(Node node) {
    if (node.IsRoot() || node.IsRow() || !Exists(node)) return false;
    Role role = RoleOf(node);
    return role == Role::ComboBox || role == Role::Text;
}

bool IsEditableText(Node node) {
    HWND w = TextWindow(node);
    return w && !(StyleOf(w) & ES_READONLY);
}

std::string TextOf(Node node) {
    return HasText(node) ? ValueOf(node) : std::string();
}

namespace {

// The edit field's selection in bytes of its text.
void ByteSelection(HWND edit, DWORD* start, DWORD* end) {
    *start = *end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(start), reinterpret_cast<LPARAM>(end));
}

} // namespace

int CaretOf(Node node) {
    HWND w = TextWindow(node);
    if (!w) return 0;
    DWORD a = 0, b = 0;
    ByteSelection(w, &a, &b);
    return CharactersBefore(WindowText(w), b);
}

bool SetCaret(Node node, int offset) {
    return SetTextSelection(node, offset, offset);
}

void SelectionOf(Node node, int* start, int* end) {
    *start = *end = 0;
    HWND w = TextWindow(node);
    if (!w) return;
    DWORD a = 0, b = 0;
    ByteSelection(w, &a, &b);
    std::string text = WindowText(w);
    *start = CharactersBefore(text, std::min(a, b));
    *end = CharactersBefore(text, std::max(a, b));
}

bool SetTextSelection(Node node, int start, int end) {
    HWND w = TextWindow(node);
    if (!w) return false;
    std::string text = WindowText(w);
    int count = CharacterCount(text);
    if (start < 0 || end < 0 || start > count || end > count) return false;
    SendMessageA(w, EM_SETSEL, ByteOffset(text, start), static_cast<LPARAM>(ByteOffset(text, end)));
    return true;
}

bool ReplaceText(Node node, int start, int end, const std::string& replacement) {
    if (!IsEditableText(node) || start > end) return false;
    if (!SetTextSelection(node, start, end)) return false;
    SendMessageA(TextWindow(node), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(replacement.c_str()));
    return true;
}

bool SetText(Node node, const std::string& text) {
    if (!IsEditableText(node)) return false;
    return SetWindowTextA(TextWindow(node), text.c_str()) != FALSE;
}

RECT CharacterExtents(Node node, int offset) {
    HWND w = TextWindow(node);
    if (!w) return RECT{};
    std::string text = WindowText(w);
    if (offset < 0 || offset >= CharacterCount(text)) return RECT{};
    LRESULT a = SendMessageA(w, EM_POSFROMCHAR, ByteOffset(text, offset), 0);
    LRESULT b = SendMessageA(w, EM_POSFROMCHAR, ByteOffset(text, offset + 1), 0);
    RECT client{};
    GetClientRect(w, &client);
    POINT p{static_cast<short>(LOWORD(a)), static_cast<short>(HIWORD(a))};
    int right = offset + 1 < CharacterCount(text) ? static_cast<short>(LOWORD(b)) : client.right;
    POINT q{std::max<LONG>(right, p.x), client.bottom};
    ClientToScreen(w, &p);
    ClientToScreen(w, &q);
    return RECT{p.x, p.y, q.x, q.y};
}

int OffsetAtPoint(Node node, POINT screen) {
    HWND w = TextWindow(node);
    if (!w) return -1;
    ScreenToClient(w, &screen);
    LRESULT r = SendMessageA(w, EM_CHARFROMPOS, 0,
                             MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    return CharactersBefore(WindowText(w), LOWORD(r));
}

} // namespace plush::access
