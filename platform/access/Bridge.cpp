// The accessibility bus with libdbus: finding it, the objects' interfaces and the events.
// Every call out is asynchronous, so a bus that does not answer never holds the program.
#include "platform/access/Bridge.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/access/AccessibleTree.h"
#include "platform/user/User.h"

// Last: the library defines TRUE and FALSE as macros.
#include <dbus/dbus.h>

namespace plush::access {

namespace {

constexpr const char* kObjectRoot = "/org/a11y/atspi/accessible";
constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";
constexpr const char* kNullPath = "/org/a11y/atspi/null";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kSelection = "org.a11y.atspi.Selection";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kEditableText = "org.a11y.atspi.EditableText";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kEventObject = "org.a11y.atspi.Event.Object";
constexpr const char* kEventWindow = "org.a11y.atspi.Event.Window";
constexpr int kCallTimeoutMs = 3000;
// How often the connections are read: seldom while only the status is watched.
constexpr UINT kWatchIntervalMs = 250;
constexpr UINT kActiveIntervalMs = 10;

// What was last told of a node, so that only changes are sent.
struct Told {
    StateSet states;
    std::string name;
    std::string value;
    int rows = 0;
    int selected = -1;
};

using NodeKey = std::pair<HWND, int>;

struct BridgeState {
    DBusConnection* session = nullptr;
    DBusConnection* a11y = nullptr;
    std::string uniqueName; // ours on the accessibility bus
    std::string desktopName = "org.a11y.atspi.Registry";
    std::string desktopPath = kRootPath;
    bool enabled = false;
    bool connecting = false;
    UINT_PTR timer = 0;
    UINT interval = 0;
    HWINEVENTHOOK hook = nullptr;
    bool dispatching = false;
    int applicationId = 0;
    Node focused;
    HWND active = nullptr;
    std::map<NodeKey, Told> told;
    std::vector<HWND> tops; // the top-level windows the desktop has been told of
    // Actions asked for, done once the call is answered: one may run a dialog's loop.
    std::vector<std::function<void()>> deferred;
};

BridgeState& B() {
    static BridgeState state;
    return state;
}

void Pump();
void Connect(const std::string& address);
void Disconnect();

void TimerProc(HWND, UINT, UINT_PTR, DWORD) {
    Pump();
}

void SetInterval(UINT ms) {
    BridgeState& b = B();
    if (b.timer && b.interval == ms) return;
    if (b.timer) KillTimer(nullptr, b.timer);
    b.timer = SetTimer(nullptr, 0, ms, TimerProc);
    b.interval = ms;
}

// ---- paths and references ----

std::string PathOf(Node node) {
    if (node.IsRoot()) return kRootPath;
    std::string path =
        std::string(kObjectRoot) + "/w" + std::to_string(reinterpret_cast<std::uintptr_t>(node.hwnd));
    if (node.IsRow()) path += "_" + std::to_string(node.row);
    return path;
}

// The node a path names; nullopt for a path that names none (or a window that is gone).
std::optional<Node> NodeOf(const char* path) {
    if (!path) return std::nullopt;
    std::string_view p = path;
    if (p == kRootPath) return Node{};
    constexpr std::string_view prefix = "/org/a11y/atspi/accessible/w";
    if (p.substr(0, prefix.size()) != prefix) return std::nullopt;
    p.remove_prefix(prefix.size());
    std::uintptr_t handle = 0;
    auto [end, error] = std::from_chars(p.data(), p.data() + p.size(), handle);
    if (error != std::errc() || handle == 0) return std::nullopt;
    Node node{reinterpret_cast<HWND>(handle), -1};
    std::string_view rest(end, static_cast<std::size_t>(p.data() + p.size() - end));
    if (!rest.empty()) {
        if (rest[0] != '_') return std::nullopt;
        rest.remove_prefix(1);
        int row = -1;
        auto [rowEnd, rowError] = std::from_chars(rest.data(), rest.data() + rest.size(), row);
        if (rowError != std::errc() || rowEnd != rest.data() + rest.size() || row < 0) return std::nullopt;
        node.row = row;
    }
    if (!Exists(node)) return std::nullopt;
    return node;
}

// ---- message building ----

void AppendString(DBusMessageIter* it, const std::string& s) {
    // The bus refuses text that is not UTF-8: such bytes are replaced rather than sent.
    std::string safe = s;
    if (!dbus_validate_utf8(safe.c_str(), nullptr)) {
        for (char& c : safe)
            if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    const char* p = safe.c_str();
    dbus_message_iter_append_basic(it, DBUS_TYPE_STRING, &p);
}

void AppendInt(DBusMessageIter* it, int v) {
    dbus_int32_t x = v;
    dbus_message_iter_append_basic(it, DBUS_TYPE_INT32, &x);
}

void AppendUint(DBusMessageIter* it, std::uint32_t v) {
    dbus_uint32_t x = v;
    dbus_message_iter_append_basic(it, DBUS_TYPE_UINT32, &x);
}

void AppendBool(DBusMessageIter* it, bool v) {
    dbus_bool_t x = v ? TRUE : FALSE;
    dbus_message_iter_append_basic(it, DBUS_TYPE_BOOLEAN, &x);
}

void AppendRefTo(DBusMessageIter* it, const std::string& name, const std::string& path) {
    DBusMessageIter s;
    dbus_message_iter_open_container(it, DBUS_TYPE_STRUCT, nullptr, &s);
    AppendString(&s, name);
    const char* p = path.c_str();
    dbus_message_iter_append_basic(&s, DBUS_TYPE_OBJECT_PATH, &p);
    dbus_message_iter_close_container(it, &s);
}

void AppendRef(DBusMessageIter* it, std::optional<Node> node) {
    if (!node) return AppendRefTo(it, B().uniqueName, kNullPath);
    AppendRefTo(it, B().uniqueName, PathOf(*node));
}

void AppendRect(DBusMessageIter* it, const RECT& r) {
    DBusMessageIter s;
    dbus_message_iter_open_container(it, DBUS_TYPE_STRUCT, nullptr, &s);
    AppendInt(&s, r.left);
    AppendInt(&s, r.top);
    AppendInt(&s, r.right - r.left);
    AppendInt(&s, r.bottom - r.top);
    dbus_message_iter_close_container(it, &s);
}

template <class Fill> void AppendVariant(DBusMessageIter* it, const char* signature, Fill fill) {
    DBusMessageIter v;
    dbus_message_iter_open_container(it, DBUS_TYPE_VARIANT, signature, &v);
    fill(&v);
    dbus_message_iter_close_container(it, &v);
}

void AppendStateSet(DBusMessageIter* it, StateSet states) {
    DBusMessageIter a;
    dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "u", &a);
    AppendUint(&a, static_cast<std::uint32_t>(states.Bits()));
    AppendUint(&a, static_cast<std::uint32_t>(states.Bits() >> 32));
    dbus_message_iter_close_container(it, &a);
}

// ---- events ----

void Emit(Node node, const char* iface, const char* member, const std::string& detail, int d1, int d2,
          const char* anySignature, const std::function<void(DBusMessageIter*)>& any) {
    BridgeState& b = B();
    if (!b.a11y || b.uniqueName.empty()) return;
    const std::string path = PathOf(node);
    DBusMessage* m = dbus_message_new_signal(path.c_str(), iface, member);
    if (!m) return;
    DBusMessageIter it;
    dbus_message_iter_init_append(m, &it);
    AppendString(&it, detail);
    AppendInt(&it, d1);
    AppendInt(&it, d2);
    AppendVariant(&it, anySignature, any);
    DBusMessageIter props;
    dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &props);
    dbus_message_iter_close_container(&it, &props);
    dbus_connection_send(b.a11y, m, nullptr);
    dbus_message_unref(m);
}

void EmitSimple(Node node, const char* iface, const char* member, const std::string& detail, int d1 = 0,
                int d2 = 0) {
    Emit(node, iface, member, detail, d1, d2, "i", [](DBusMessageIter* v) { AppendInt(v, 0); });
}

void EmitState(Node node, State state, bool on) {
    EmitSimple(node, kEventObject, "StateChanged", StateName(state), on ? 1 : 0);
}

void EmitChildChange(Node parent, bool added, int index, Node child) {
    Emit(parent, kEventObject, "ChildrenChanged", added ? "add" : "remove", index, 0, "(so)",
         [&](DBusMessageIter* v) { AppendRef(v, child); });
}

void EmitTextChange(Node node, const std::string& before, const std::string& after) {
    auto text = [](const std::string& s) { return [&s](DBusMessageIter* v) { AppendString(v, s); }; };
    if (!before.empty())
        Emit(node, kEventObject, "TextChanged", "delete", 0, CharacterCount(before), "s", text(before));
    if (!after.empty())
        Emit(node, kEventObject, "TextChanged", "insert", 0, CharacterCount(after), "s", text(after));
}

Told Snapshot(Node node) {
    Told t;
    t.states = StatesOf(node);
    t.name = NameOf(node);
    t.value = ValueOf(node);
    if (HWND list = ListOf(node); list && list == node.hwnd) t.rows = ChildCount(node);
    t.selected = SelectedRow(node);
    return t;
}

Told& TellOf(Node node) {
    auto [it, fresh] = B().told.try_emplace(NodeKey{node.hwnd, node.row});
    if (fresh) it->second = Snapshot(node);
    return it->second;
}

// The states whose change is sent when a control reports a change of state.
constexpr State kWatchedStates[] = {State::Expanded,  State::Collapsed, State::Checked, State::Enabled,
                                    State::Sensitive, State::Showing,   State::Visible, State::Active};

void StatesChanged(Node node, std::optional<State> assumeChanged = std::nullopt) {
    auto it = B().told.find(NodeKey{node.hwnd, node.row});
    StateSet now = StatesOf(node);
    if (it == B().told.end()) {
        // Nothing told yet: the state the event is about is sent as it now is.
        if (assumeChanged) EmitState(node, *assumeChanged, now.Has(*assumeChanged));
        B().told[NodeKey{node.hwnd, node.row}] = Snapshot(node);
        return;
    }
    StateSet before = it->second.states;
    it->second.states = now;
    for (State s : kWatchedStates)
        if (before.Has(s) != now.Has(s)) EmitState(node, s, now.Has(s));
}

void ValueChanged(Node node) {
    Told& t = TellOf(node);
    std::string value = ValueOf(node);
    std::string name = NameOf(node);
    if (name != t.name) {
        t.name = name;
        Emit(node, kEventObject, "PropertyChange", "accessible-name", 0, 0, "s",
             [&](DBusMessageIter* v) { AppendString(v, name); });
    }
    if (value != t.value) {
        std::string before = t.value;
        t.value = value;
        if (HasText(node)) EmitTextChange(node, before, value);
        Emit(node, kEventObject, "PropertyChange", "accessible-value", 0, 0, "s",
             [&](DBusMessageIter* v) { AppendString(v, value); });
    }
}

bool IsTopLevel(Node node) {
    return !node.IsRoot() && Exists(node) && ParentOf(node).IsRoot() && RoleOf(node) != Role::List;
}

void TopShown(HWND hwnd) {
    BridgeState& b = B();
    if (std::find(b.tops.begin(), b.tops.end(), hwnd) != b.tops.end()) return;
    b.tops.push_back(hwnd);
    Node node{hwnd};
    EmitChildChange(Node{}, true, IndexInParent(node), node);
    Emit(node, kEventWindow, "Create", "", 0, 0, "s",
         [&](DBusMessageIter* v) { AppendString(v, NameOf(node)); });
}

void TopGone(HWND hwnd, bool destroyed) {
    BridgeState& b = B();
    auto it = std::find(b.tops.begin(), b.tops.end(), hwnd);
    if (it == b.tops.end()) return;
    int index = static_cast<int>(it - b.tops.begin());
    b.tops.erase(it);
    EmitChildChange(Node{}, false, index, Node{hwnd});
    if (destroyed) EmitSimple(Node{hwnd}, kEventWindow, "Destroy", "");
}

void OnForeground(HWND hwnd) {
    BridgeState& b = B();
    if (hwnd == b.active) return;
    if (b.active && IsWindow(b.active)) {
        EmitSimple(Node{b.active}, kEventWindow, "Deactivate", "");
        EmitState(Node{b.active}, State::Active, false);
        TellOf(Node{b.active}).states = StatesOf(Node{b.active});
    }
    b.active = hwnd;
    if (hwnd && IsTopLevel(Node{hwnd})) {
        TopShown(hwnd);
        EmitState(Node{hwnd}, State::Active, true);
        TellOf(Node{hwnd}).states = StatesOf(Node{hwnd});
        Emit(Node{hwnd}, kEventWindow, "Activate", "", 0, 0, "s",
             [&](DBusMessageIter* v) { AppendString(v, NameOf(Node{hwnd})); });
    }
}

void OnFocus(HWND hwnd) {
    BridgeState& b = B();
    Node now{hwnd};
    if (now == b.focused) return;
    if (!b.focused.IsRoot() && Exists(b.focused)) EmitState(b.focused, State::Focused, false);
    b.focused = now;
    if (Exists(now)) {
        EmitState(now, State::Focused, true);
        TellOf(now).states = StatesOf(now);
    }
}

void OnSelection(HWND list, LONG child) {
    Node listNode{list};
    if (!Exists(listNode)) return;
    Told& t = TellOf(listNode);
    int before = t.selected;
    (void)child; // the list's own answer is read: the event may come before a later change
    int now = SelectedRow(listNode);
    if (before == now) return;
    t.selected = now;
    if (before >= 0 && Exists(Node{list, before})) EmitState(Node{list, before}, State::Selected, false);
    if (now >= 0) EmitState(Node{list, now}, State::Selected, true);
    EmitSimple(listNode, kEventObject, "SelectionChanged", "");
    Node parent = ParentOf(listNode);
    if (!parent.IsRoot() && RoleOf(parent) == Role::ComboBox)
        EmitSimple(parent, kEventObject, "SelectionChanged", "");
}

void OnRowsChanged(HWND list) {
    Node listNode{list};
    if (!Exists(listNode)) return;
    Told& t = TellOf(listNode);
    int before = t.rows;
    int now = ChildCount(listNode);
    t.rows = now;
    for (int row = before; row < now && row < before + 64; ++row)
        EmitChildChange(listNode, true, row, Node{list, row});
    for (int row = before - 1; row >= now && row >= before - 64; --row)
        EmitChildChange(listNode, false, row, Node{list, row});
    t.selected = SelectedRow(listNode);
}

void OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG, LONG child, DWORD, DWORD) {
    if (!B().a11y) return;
    switch (event) {
    case EVENT_SYSTEM_FOREGROUND:
        return OnForeground(hwnd);
    case EVENT_OBJECT_FOCUS:
        return OnFocus(hwnd);
    case EVENT_OBJECT_SHOW:
        if (IsTopLevel(Node{hwnd})) return TopShown(hwnd);
        if (RoleOf(Node{hwnd}) == Role::List) return StatesChanged(Node{hwnd});
        return;
    case EVENT_OBJECT_HIDE:
        if (RoleOf(Node{hwnd}) == Role::List) return StatesChanged(Node{hwnd});
        return TopGone(hwnd, false);
    case EVENT_OBJECT_DESTROY: {
        TopGone(hwnd, true);
        if (B().focused.hwnd == hwnd) B().focused = Node{};
        if (B().active == hwnd) B().active = nullptr;
        auto& told = B().told;
        for (auto it = told.lower_bound(NodeKey{hwnd, -1}); it != told.end() && it->first.first == hwnd;)
            it = told.erase(it);
        return;
    }
    case EVENT_OBJECT_STATECHANGE: {
        Node node{hwnd};
        if (!Exists(node)) return;
        Role role = RoleOf(node);
        StatesChanged(node, role == Role::ComboBox   ? std::optional(State::Expanded)
                            : role == Role::CheckBox ? std::optional(State::Checked)
                                                     : std::nullopt);
        return;
    }
    case EVENT_OBJECT_SELECTION:
        return OnSelection(hwnd, child);
    case EVENT_OBJECT_VALUECHANGE:
    case EVENT_OBJECT_NAMECHANGE:
        if (Exists(Node{hwnd})) ValueChanged(Node{hwnd});
        return;
    case EVENT_OBJECT_REORDER:
        return OnRowsChanged(hwnd);
    default:
        return;
    }
}

// What is known when the bridge connects, so that the first change is told as a change.
void TakeBaseline() {
    BridgeState& b = B();
    b.told.clear();
    b.tops.clear();
    std::vector<Node> todo = {Node{}};
    for (std::size_t i = 0; i < todo.size() && i < 4096; ++i) {
        Node n = todo[i];
        if (!n.IsRoot()) b.told[NodeKey{n.hwnd, n.row}] = Snapshot(n);
        if (n.IsRoot()) {
            for (Node c : ChildrenOf(n))
                b.tops.push_back(c.hwnd);
        }
        if (RoleOf(n) == Role::List) continue; // rows are read as they are asked for
        for (Node c : ChildrenOf(n))
            todo.push_back(c);
    }
    b.focused = Node{GetFocus()};
    b.active = GetActiveWindow();
}

// ---- answering calls ----

DBusMessage* Error(DBusMessage* call, const char* name, const std::string& why) {
    return dbus_message_new_error(call, name, why.c_str());
}

std::vector<const char*> InterfacesOf(Node node) {
    std::vector<const char*> out = {kAccessible};
    if (node.IsRoot()) {
        out.push_back(kApplication);
        return out;
    }
    out.push_back(kComponent);
    if (!ActionsOf(node).empty()) out.push_back(kAction);
    if (ListOf(node)) out.push_back(kSelection);
    if (HasText(node)) out.push_back(kText);
    if (IsEditableText(node)) out.push_back(kEditableText);
    return out;
}

bool Implements(Node node, const char* iface) {
    for (const char* i : InterfacesOf(node))
        if (std::strcmp(i, iface) == 0) return true;
    return false;
}

struct Args {
    DBusMessage* call;
    bool Read(int type1, void* out1, int type2 = DBUS_TYPE_INVALID, void* out2 = nullptr,
              int type3 = DBUS_TYPE_INVALID, void* out3 = nullptr) const {
        return dbus_message_get_args(call, nullptr, type1, out1, type2, out2, type3, out3,
                                     DBUS_TYPE_INVALID) != FALSE;
    }
};

// Appends a property's value as a variant; false when the interface has no such property.
bool AppendProperty(DBusMessageIter* it, Node node, std::string_view iface, std::string_view prop) {
    BridgeState& b = B();
    auto str = [&](const std::string& s) {
        AppendVariant(it, "s", [&](DBusMessageIter* v) { AppendString(v, s); });
        return true;
    };
    auto num = [&](int n) {
        AppendVariant(it, "i", [&](DBusMessageIter* v) { AppendInt(v, n); });
        return true;
    };
    if (iface == kAccessible) {
        if (prop == "Name") return str(NameOf(node));
        if (prop == "Description") return str(DescriptionOf(node));
        if (prop == "HelpText") return str("");
        if (prop == "Locale") return str("en_US");
        if (prop == "AccessibleId")
            return str(node.IsRoot() ? "" : PathOf(node).substr(std::strlen(kObjectRoot) + 1));
        if (prop == "ChildCount") return num(ChildCount(node));
        if (prop == "Parent") {
            AppendVariant(it, "(so)", [&](DBusMessageIter* v) {
                if (node.IsRoot())
                    AppendRefTo(v, b.desktopName, b.desktopPath);
                else
                    AppendRef(v, ParentOf(node));
            });
            return true;
        }
        return false;
    }
    if (iface == kApplication && node.IsRoot()) {
        if (prop == "ToolkitName") return str("plush");
        if (prop == "Version") return str("1.0");
        if (prop == "AtspiVersion") return str("2.1");
        if (prop == "Id") return num(b.applicationId);
        return false;
    }
    if (iface == kAction && Implements(node, kAction) && prop == "NActions")
        return num(static_cast<int>(ActionsOf(node).size()));
    if (iface == kSelection && Implements(node, kSelection) && prop == "NSelectedChildren")
        return num(SelectedRow(node) >= 0 ? 1 : 0);
    if (iface == kText && Implements(node, kText)) {
        if (prop == "CharacterCount") return num(CharacterCount(TextOf(node)));
        if (prop == "CaretOffset") return num(CaretOf(node));
    }
    return false;
}

const std::vector<std::string_view>& PropertyNames(std::string_view iface) {
    static const std::map<std::string_view, std::vector<std::string_view>> names = {
        {kAccessible, {"Name", "Description", "Parent", "ChildCount", "Locale", "AccessibleId", "HelpText"}},
        {kApplication, {"ToolkitName", "Version", "AtspiVersion", "Id"}},
        {kAction, {"NActions"}},
        {kSelection, {"NSelectedChildren"}},
        {kText, {"CharacterCount", "CaretOffset"}},
    };
    static const std::vector<std::string_view> none;
    auto it = names.find(iface);
    return it == names.end() ? none : it->second;
}

DBusMessage* AnswerProperties(DBusMessage* call, Node node, const char* member) {
    const char* iface = nullptr;
    const char* prop = nullptr;
    Args args{call};
    if (std::strcmp(member, "Get") == 0 && args.Read(DBUS_TYPE_STRING, &iface, DBUS_TYPE_STRING, &prop)) {
        DBusMessage* reply = dbus_message_new_method_return(call);
        DBusMessageIter it;
        dbus_message_iter_init_append(reply, &it);
        if (AppendProperty(&it, node, iface, prop)) return reply;
        dbus_message_unref(reply);
        return Error(call, DBUS_ERROR_UNKNOWN_PROPERTY, std::string("no property ") + iface + "." + prop);
    }
    if (std::strcmp(member, "GetAll") == 0 && args.Read(DBUS_TYPE_STRING, &iface)) {
        DBusMessage* reply = dbus_message_new_method_return(call);
        DBusMessageIter it, dict;
        dbus_message_iter_init_append(reply, &it);
        dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &dict);
        if (Implements(node, iface)) {
            for (std::string_view name : PropertyNames(iface)) {
                DBusMessageIter entry;
                dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
                AppendString(&entry, std::string(name));
                if (!AppendProperty(&entry, node, iface, name))
                    AppendVariant(&entry, "s", [](DBusMessageIter* v) { AppendString(v, ""); });
                dbus_message_iter_close_container(&dict, &entry);
            }
        }
        dbus_message_iter_close_container(&it, &dict);
        return reply;
    }
    if (std::strcmp(member, "Set") == 0) {
        DBusMessageIter it, v;
        if (dbus_message_iter_init(call, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) {
            dbus_message_iter_get_basic(&it, &iface);
            if (dbus_message_iter_next(&it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) {
                dbus_message_iter_get_basic(&it, &prop);
                if (dbus_message_iter_next(&it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
                    dbus_message_iter_recurse(&it, &v);
                    if (node.IsRoot() && std::strcmp(iface, kApplication) == 0 &&
                        std::strcmp(prop, "Id") == 0 &&
                        dbus_message_iter_get_arg_type(&v) == DBUS_TYPE_INT32) {
                        dbus_int32_t id = 0;
                        dbus_message_iter_get_basic(&v, &id);
                        B().applicationId = id;
                        return dbus_message_new_method_return(call);
                    }
                }
            }
        }
        return Error(call, DBUS_ERROR_PROPERTY_READ_ONLY, "the property cannot be set");
    }
    return Error(call, DBUS_ERROR_INVALID_ARGS, "wrong arguments");
}

template <class Fill> DBusMessage* Reply(DBusMessage* call, Fill fill) {
    DBusMessage* reply = dbus_message_new_method_return(call);
    if (!reply) return nullptr;
    DBusMessageIter it;
    dbus_message_iter_init_append(reply, &it);
    fill(&it);
    return reply;
}

DBusMessage* ReplyBool(DBusMessage* call, bool v) {
    return Reply(call, [&](DBusMessageIter* it) { AppendBool(it, v); });
}
DBusMessage* ReplyInt(DBusMessage* call, int v) {
    return Reply(call, [&](DBusMessageIter* it) { AppendInt(it, v); });
}
DBusMessage* ReplyString(DBusMessage* call, const std::string& v) {
    return Reply(call, [&](DBusMessageIter* it) { AppendString(it, v); });
}
DBusMessage* ReplyRef(DBusMessage* call, std::optional<Node> v) {
    return Reply(call, [&](DBusMessageIter* it) { AppendRef(it, v); });
}

DBusMessage* AnswerAccessible(DBusMessage* call, Node node, std::string_view m) {
    Args args{call};
    if (m == "GetRole")
        return Reply(call,
                     [&](DBusMessageIter* it) { AppendUint(it, static_cast<std::uint32_t>(RoleOf(node))); });
    if (m == "GetRoleName" || m == "GetLocalizedRoleName") return ReplyString(call, RoleName(RoleOf(node)));
    if (m == "GetState") return Reply(call, [&](DBusMessageIter* it) { AppendStateSet(it, StatesOf(node)); });
    if (m == "GetChildren")
        return Reply(call, [&](DBusMessageIter* it) {
            DBusMessageIter a;
            dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "(so)", &a);
            for (Node c : ChildrenOf(node))
                AppendRef(&a, c);
            dbus_message_iter_close_container(it, &a);
        });
    if (m == "GetChildAtIndex") {
        dbus_int32_t index = -1;
        if (!args.Read(DBUS_TYPE_INT32, &index))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "an index is wanted");
        if (RoleOf(node) == Role::List)
            return ReplyRef(call, index >= 0 && index < ChildCount(node)
                                      ? std::optional(Node{node.hwnd, index})
                                      : std::nullopt);
        std::vector<Node> children = ChildrenOf(node);
        return ReplyRef(call, index >= 0 && index < static_cast<int>(children.size())
                                  ? std::optional(children[static_cast<std::size_t>(index)])
                                  : std::nullopt);
    }
    if (m == "GetIndexInParent") return ReplyInt(call, IndexInParent(node));
    if (m == "GetRelationSet")
        return Reply(call, [](DBusMessageIter* it) {
            DBusMessageIter a;
            dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "(ua(so))", &a);
            dbus_message_iter_close_container(it, &a);
        });
    if (m == "GetAttributes")
        return Reply(call, [&](DBusMessageIter* it) {
            DBusMessageIter a;
            dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "{ss}", &a);
            auto pair = [&](const std::string& k, const std::string& v) {
                DBusMessageIter e;
                dbus_message_iter_open_container(&a, DBUS_TYPE_DICT_ENTRY, nullptr, &e);
                AppendString(&e, k);
                AppendString(&e, v);
                dbus_message_iter_close_container(&a, &e);
            };
            pair("toolkit", "plush");
            if (!node.IsRoot() && !node.IsRow()) {
                char cls[256] = {};
                GetClassNameA(node.hwnd, cls, sizeof cls);
                pair("class", cls);
            }
            dbus_message_iter_close_container(it, &a);
        });
    if (m == "GetApplication") return ReplyRef(call, Node{});
    if (m == "GetInterfaces")
        return Reply(call, [&](DBusMessageIter* it) {
            DBusMessageIter a;
            dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "s", &a);
            for (const char* i : InterfacesOf(node))
                AppendString(&a, i);
            dbus_message_iter_close_container(it, &a);
        });
    return nullptr;
}

// Screen coordinates (0) or the top-level window's (1); anything else is taken as the screen.
POINT FromCoords(Node node, int x, int y, dbus_uint32_t type) {
    POINT p{x, y};
    if (type == 1) {
        RECT top = ExtentsOf(Node{TopLevelOf(node)});
        p.x += top.left, p.y += top.top;
    }
    return p;
}

RECT ToCoords(Node node, RECT r, dbus_uint32_t type) {
    if (type == 1) {
        RECT top = ExtentsOf(Node{TopLevelOf(node)});
        r.left -= top.left, r.right -= top.left, r.top -= top.top, r.bottom -= top.top;
    }
    return r;
}

DBusMessage* AnswerComponent(DBusMessage* call, Node node, std::string_view m) {
    Args args{call};
    dbus_int32_t x = 0, y = 0;
    dbus_uint32_t type = 0;
    if (m == "Contains" || m == "GetAccessibleAtPoint") {
        if (!args.Read(DBUS_TYPE_INT32, &x, DBUS_TYPE_INT32, &y, DBUS_TYPE_UINT32, &type))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "x, y and a coordinate type are wanted");
        POINT p = FromCoords(node, x, y, type);
        RECT r = ExtentsOf(node);
        bool inside = p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
        if (m == "Contains") return ReplyBool(call, inside);
        // A drop-down list lies outside its combo: its rows are found from the combo too.
        Node at = NodeAtPoint(node, p);
        return ReplyRef(call, !at.IsRoot() ? std::optional(at) : std::nullopt);
    }
    if (m == "GetExtents" || m == "GetPosition") {
        if (!args.Read(DBUS_TYPE_UINT32, &type))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "a coordinate type is wanted");
        RECT r = ToCoords(node, ExtentsOf(node), type);
        if (m == "GetExtents") return Reply(call, [&](DBusMessageIter* it) { AppendRect(it, r); });
        return Reply(call, [&](DBusMessageIter* it) {
            AppendInt(it, r.left);
            AppendInt(it, r.top);
        });
    }
    if (m == "GetSize") {
        RECT r = ExtentsOf(node);
        return Reply(call, [&](DBusMessageIter* it) {
            AppendInt(it, r.right - r.left);
            AppendInt(it, r.bottom - r.top);
        });
    }
    if (m == "GetLayer") {
        // Windows on the window layer, a drop-down list and its rows on the popup layer, controls as widgets.
        Role role = RoleOf(node);
        std::uint32_t layer = role == Role::Frame || role == Role::Dialog ? 7
                              : role == Role::List || node.IsRow()        ? 5
                                                                          : 3;
        return Reply(call, [&](DBusMessageIter* it) { AppendUint(it, layer); });
    }
    if (m == "GetMDIZOrder")
        return Reply(call, [](DBusMessageIter* it) {
            dbus_int16_t z = 0;
            dbus_message_iter_append_basic(it, DBUS_TYPE_INT16, &z);
        });
    if (m == "GrabFocus") return ReplyBool(call, GrabFocus(node));
    if (m == "GetAlpha")
        return Reply(call, [](DBusMessageIter* it) {
            double a = 1.0;
            dbus_message_iter_append_basic(it, DBUS_TYPE_DOUBLE, &a);
        });
    if (m == "SetExtents" || m == "SetPosition" || m == "SetSize" || m == "ScrollTo" || m == "ScrollToPoint")
        return ReplyBool(call, false);
    return nullptr;
}

DBusMessage* AnswerAction(DBusMessage* call, Node node, std::string_view m) {
    std::vector<ActionInfo> actions = ActionsOf(node);
    if (m == "GetActions")
        return Reply(call, [&](DBusMessageIter* it) {
            DBusMessageIter a;
            dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "(sss)", &a);
            for (const ActionInfo& act : actions) {
                DBusMessageIter s;
                dbus_message_iter_open_container(&a, DBUS_TYPE_STRUCT, nullptr, &s);
                AppendString(&s, act.name);
                AppendString(&s, act.description);
                AppendString(&s, act.keyBinding);
                dbus_message_iter_close_container(&a, &s);
            }
            dbus_message_iter_close_container(it, &a);
        });
    dbus_int32_t index = -1;
    if (!Args{call}.Read(DBUS_TYPE_INT32, &index))
        return Error(call, DBUS_ERROR_INVALID_ARGS, "an index is wanted");
    const bool valid = index >= 0 && index < static_cast<int>(actions.size());
    const ActionInfo none;
    const ActionInfo& act = valid ? actions[static_cast<std::size_t>(index)] : none;
    if (m == "GetName" || m == "GetLocalizedName") return ReplyString(call, act.name);
    if (m == "GetDescription") return ReplyString(call, act.description);
    if (m == "GetKeyBinding") return ReplyString(call, act.keyBinding);
    if (m == "DoAction") {
        if (valid) B().deferred.push_back([node, index] { DoAction(node, index); });
        return ReplyBool(call, valid);
    }
    return nullptr;
}

DBusMessage* AnswerSelection(DBusMessage* call, Node node, std::string_view m) {
    int selected = SelectedRow(node);
    HWND list = ListOf(node);
    if (m == "SelectAll" || m == "ClearSelection") return ReplyBool(call, false); // one row is always chosen
    dbus_int32_t index = -1;
    if (!Args{call}.Read(DBUS_TYPE_INT32, &index))
        return Error(call, DBUS_ERROR_INVALID_ARGS, "an index is wanted");
    if (m == "GetSelectedChild")
        return ReplyRef(call,
                        index == 0 && selected >= 0 ? std::optional(Node{list, selected}) : std::nullopt);
    if (m == "SelectChild") {
        const bool valid = list && index >= 0 && index < ChildCount(Node{list});
        if (valid) B().deferred.push_back([node, index] { SelectRow(node, index); });
        return ReplyBool(call, valid);
    }
    if (m == "IsChildSelected") return ReplyBool(call, index >= 0 && index == selected);
    if (m == "DeselectSelectedChild" || m == "DeselectChild") return ReplyBool(call, false);
    return nullptr;
}

// The piece of text around an offset at a granularity (0 character, 1 word, 2 sentence, 3 line,
// 4 paragraph): single-line fields, so a sentence, line or paragraph is the whole text.
void PieceAt(const std::string& text, int offset, std::uint32_t granularity, int* start, int* end) {
    int count = CharacterCount(text);
    offset = std::clamp(offset, 0, count);
    if (granularity == 0) {
        *start = offset;
        *end = std::min(offset + 1, count);
        return;
    }
    if (granularity != 1) {
        *start = 0;
        *end = count;
        return;
    }
    std::size_t at = ByteOffset(text, offset);
    std::size_t a = at, b = at;
    while (a > 0 && text[a - 1] != ' ')
        --a;
    while (b < text.size() && text[b] != ' ')
        ++b;
    while (b < text.size() && text[b] == ' ')
        ++b;
    *start = CharacterCount(text.substr(0, a));
    *end = CharacterCount(text.substr(0, b));
}

DBusMessage* ReplyPiece(DBusMessage* call, const std::string& text, int start, int end) {
    return Reply(call, [&](DBusMessageIter* it) {
        AppendString(it, Substring(text, start, end));
        AppendInt(it, start);
        AppendInt(it, end);
    });
}

DBusMessage* EmptyAttributes(DBusMessage* call, int start, int end, bool withRange) {
    return Reply(call, [&](DBusMessageIter* it) {
        DBusMessageIter a;
        dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "{ss}", &a);
        dbus_message_iter_close_container(it, &a);
        if (withRange) {
            AppendInt(it, start);
            AppendInt(it, end);
        }
    });
}

DBusMessage* AnswerText(DBusMessage* call, Node node, std::string_view m) {
    Args args{call};
    const std::string text = TextOf(node);
    const int count = CharacterCount(text);
    dbus_int32_t a = 0, b = 0, c = 0;
    dbus_uint32_t u = 0;
    if (m == "GetText") {
        if (!args.Read(DBUS_TYPE_INT32, &a, DBUS_TYPE_INT32, &b))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "start and end");
        return ReplyString(call, Substring(text, a, b));
    }
    if (m == "SetCaretOffset") {
        if (!args.Read(DBUS_TYPE_INT32, &a)) return Error(call, DBUS_ERROR_INVALID_ARGS, "an offset");
        return ReplyBool(call, SetCaret(node, a));
    }
    if (m == "GetCharacterAtOffset") {
        if (!args.Read(DBUS_TYPE_INT32, &a)) return Error(call, DBUS_ERROR_INVALID_ARGS, "an offset");
        if (a < 0 || a >= count) return ReplyInt(call, 0);
        std::string ch = Substring(text, a, a + 1);
        // The code point of the UTF-8 sequence.
        std::uint32_t cp = static_cast<unsigned char>(ch[0]);
        int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
        cp &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
        for (int i = 1; i <= extra && i < static_cast<int>(ch.size()); ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(ch[static_cast<std::size_t>(i)]) & 0x3F);
        return ReplyInt(call, static_cast<int>(cp));
    }
    if (m == "GetStringAtOffset" || m == "GetTextAtOffset" || m == "GetTextBeforeOffset" ||
        m == "GetTextAfterOffset") {
        if (!args.Read(DBUS_TYPE_INT32, &a, DBUS_TYPE_UINT32, &u))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "offset and granularity");
        // GetTextAtOffset's boundary types: 0 character, 1 and 2 word, 3 and 4 sentence, 5 and 6 line.
        std::uint32_t granularity = m == "GetStringAtOffset" ? u : u == 0 ? 0 : u <= 2 ? 1 : 3;
        int start = 0, end = 0;
        PieceAt(text, a, granularity, &start, &end);
        if (m == "GetTextBeforeOffset") {
            if (start == 0) return ReplyPiece(call, text, 0, 0);
            PieceAt(text, start - 1, granularity, &start, &end);
        } else if (m == "GetTextAfterOffset") {
            if (end >= count) return ReplyPiece(call, text, count, count);
            PieceAt(text, end, granularity, &start, &end);
        }
        return ReplyPiece(call, text, start, end);
    }
    if (m == "GetNSelections") {
        int s = 0, e = 0;
        SelectionOf(node, &s, &e);
        return ReplyInt(call, s != e ? 1 : 0);
    }
    if (m == "GetSelection") {
        int s = 0, e = 0;
        SelectionOf(node, &s, &e);
        return Reply(call, [&](DBusMessageIter* it) {
            AppendInt(it, s);
            AppendInt(it, e);
        });
    }
    if (m == "AddSelection") {
        if (!args.Read(DBUS_TYPE_INT32, &a, DBUS_TYPE_INT32, &b))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "start and end");
        return ReplyBool(call, SetTextSelection(node, a, b));
    }
    if (m == "SetSelection") {
        if (!args.Read(DBUS_TYPE_INT32, &c, DBUS_TYPE_INT32, &a, DBUS_TYPE_INT32, &b))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "number, start and end");
        return ReplyBool(call, c == 0 && SetTextSelection(node, a, b));
    }
    if (m == "RemoveSelection") {
        if (!args.Read(DBUS_TYPE_INT32, &c)) return Error(call, DBUS_ERROR_INVALID_ARGS, "a number");
        return ReplyBool(call, c == 0 && SetCaret(node, CaretOf(node)));
    }
    if (m == "GetCharacterExtents") {
        if (!args.Read(DBUS_TYPE_INT32, &a, DBUS_TYPE_UINT32, &u))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "offset and type");
        RECT r = ToCoords(node, CharacterExtents(node, a), u);
        return Reply(call, [&](DBusMessageIter* it) { AppendRect(it, r); });
    }
    if (m == "GetRangeExtents") {
        if (!args.Read(DBUS_TYPE_INT32, &a, DBUS_TYPE_INT32, &b, DBUS_TYPE_UINT32, &u))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "start, end and type");
        RECT first = CharacterExtents(node, a), last = CharacterExtents(node, std::max(a, b - 1));
        RECT r{first.left, first.top, std::max(first.right, last.right), std::max(first.bottom, last.bottom)};
        r = ToCoords(node, r, u);
        return Reply(call, [&](DBusMessageIter* it) { AppendRect(it, r); });
    }
    if (m == "GetOffsetAtPoint") {
        if (!args.Read(DBUS_TYPE_INT32, &a, DBUS_TYPE_INT32, &b, DBUS_TYPE_UINT32, &u))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "x, y and type");
        return ReplyInt(call, OffsetAtPoint(node, FromCoords(node, a, b, u)));
    }
    if (m == "GetAttributes" || m == "GetAttributeRun") return EmptyAttributes(call, 0, count, true);
    if (m == "GetDefaultAttributes" || m == "GetDefaultAttributeSet")
        return EmptyAttributes(call, 0, 0, false);
    if (m == "GetAttributeValue") return ReplyString(call, "");
    if (m == "GetBoundedRanges")
        return Reply(call, [](DBusMessageIter* it) {
            DBusMessageIter arr;
            dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "(iisv)", &arr);
            dbus_message_iter_close_container(it, &arr);
        });
    if (m == "ScrollSubstringTo" || m == "ScrollSubstringToPoint") return ReplyBool(call, false);
    return nullptr;
}

DBusMessage* AnswerEditableText(DBusMessage* call, Node node, std::string_view m) {
    Args args{call};
    const char* s = nullptr;
    dbus_int32_t a = 0, b = 0;
    if (m == "SetTextContents") {
        if (!args.Read(DBUS_TYPE_STRING, &s)) return Error(call, DBUS_ERROR_INVALID_ARGS, "a text");
        return ReplyBool(call, SetText(node, s));
    }
    if (m == "InsertText") {
        if (!args.Read(DBUS_TYPE_INT32, &a, DBUS_TYPE_STRING, &s, DBUS_TYPE_INT32, &b))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "position, text and length");
        std::string text = s;
        if (b >= 0) text = Substring(text, 0, b);
        return ReplyBool(call, ReplaceText(node, a, a, text));
    }
    if (m == "DeleteText" || m == "CutText" || m == "CopyText") {
        if (!args.Read(DBUS_TYPE_INT32, &a, DBUS_TYPE_INT32, &b))
            return Error(call, DBUS_ERROR_INVALID_ARGS, "start and end");
        if (m == "DeleteText") return ReplyBool(call, ReplaceText(node, a, b, ""));
        if (!SetTextSelection(node, a, b)) return ReplyBool(call, false);
        HWND edit = node.hwnd;
        for (Node c : ChildrenOf(node))
            if (RoleOf(c) == Role::Text) edit = c.hwnd;
        SendMessageA(edit, m == "CutText" ? WM_CUT : WM_COPY, 0, 0);
        return m == "CopyText" ? dbus_message_new_method_return(call) : ReplyBool(call, true);
    }
    if (m == "PasteText") {
        if (!args.Read(DBUS_TYPE_INT32, &a)) return Error(call, DBUS_ERROR_INVALID_ARGS, "a position");
        std::string clip = user::GetClipboardText();
        return ReplyBool(call, ReplaceText(node, a, a, clip));
    }
    return nullptr;
}

DBusHandlerResult OnObjectMessage(DBusConnection* connection, DBusMessage* call, void*) {
    if (dbus_message_get_type(call) != DBUS_MESSAGE_TYPE_METHOD_CALL)
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    const char* iface = dbus_message_get_interface(call);
    const char* member = dbus_message_get_member(call);
    if (!iface || !member) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    std::optional<Node> node = NodeOf(dbus_message_get_path(call));
    DBusMessage* reply = nullptr;
    if (!node) {
        reply = Error(call, DBUS_ERROR_UNKNOWN_OBJECT, "the object is gone");
    } else if (std::strcmp(iface, kProperties) == 0) {
        reply = AnswerProperties(call, *node, member);
    } else if (!Implements(*node, iface)) {
        reply = Error(call, DBUS_ERROR_UNKNOWN_INTERFACE, std::string("the object has no ") + iface);
    } else {
        std::string_view m = member;
        std::string_view i = iface;
        if (i == kAccessible) reply = AnswerAccessible(call, *node, m);
        if (i == kApplication) {
            if (m == "GetLocale") reply = ReplyString(call, "en_US");
            if (m == "GetApplicationBusAddress") reply = ReplyString(call, "");
        }
        if (i == kComponent) reply = AnswerComponent(call, *node, m);
        if (i == kAction) reply = AnswerAction(call, *node, m);
        if (i == kSelection) reply = AnswerSelection(call, *node, m);
        if (i == kText) reply = AnswerText(call, *node, m);
        if (i == kEditableText) reply = AnswerEditableText(call, *node, m);
        if (!reply)
            reply = Error(call, DBUS_ERROR_UNKNOWN_METHOD, std::string("no method ") + iface + "." + member);
    }
    if (reply) {
        if (!dbus_message_get_no_reply(call)) dbus_connection_send(connection, reply, nullptr);
        dbus_message_unref(reply);
    }
    return DBUS_HANDLER_RESULT_HANDLED;
}

// The cache of objects a client may ask for in one call: none is kept, so it is always empty
// and every object is asked for what it is.
DBusHandlerResult OnCacheMessage(DBusConnection* connection, DBusMessage* call, void*) {
    if (!dbus_message_is_method_call(call, "org.a11y.atspi.Cache", "GetItems"))
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    DBusMessage* reply = Reply(call, [](DBusMessageIter* it) {
        DBusMessageIter a;
        dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)", &a);
        dbus_message_iter_close_container(it, &a);
    });
    if (reply) {
        dbus_connection_send(connection, reply, nullptr);
        dbus_message_unref(reply);
    }
    return DBUS_HANDLER_RESULT_HANDLED;
}

// ---- the buses ----

// A private connection whose bus name is asked for without waiting for it.
DBusConnection* Open(const std::string& address, void (*registered)(DBusPendingCall*, void*)) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* c = dbus_connection_open_private(address.c_str(), &error);
    dbus_error_free(&error);
    if (!c) return nullptr;
    dbus_connection_set_exit_on_disconnect(c, FALSE);
    DBusMessage* hello =
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello");
    DBusPendingCall* pending = nullptr;
    if (!hello || !dbus_connection_send_with_reply(c, hello, &pending, kCallTimeoutMs) || !pending) {
        if (hello) dbus_message_unref(hello);
        dbus_connection_close(c);
        dbus_connection_unref(c);
        return nullptr;
    }
    dbus_message_unref(hello);
    dbus_pending_call_set_notify(pending, registered, c, nullptr);
    dbus_pending_call_unref(pending);
    return c;
}

// The reply of a pending call, or null for an error or no answer (the caller unrefs it).
DBusMessage* Steal(DBusPendingCall* pending) {
    DBusMessage* reply = dbus_pending_call_steal_reply(pending);
    if (reply && dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR) {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

void Call(DBusConnection* c, DBusMessage* m, void (*notify)(DBusPendingCall*, void*)) {
    DBusPendingCall* pending = nullptr;
    if (dbus_connection_send_with_reply(c, m, &pending, kCallTimeoutMs) && pending) {
        dbus_pending_call_set_notify(pending, notify, nullptr, nullptr);
        dbus_pending_call_unref(pending);
    }
    dbus_message_unref(m);
}

void SetUniqueName(DBusConnection* c, DBusPendingCall* pending) {
    if (DBusMessage* reply = Steal(pending)) {
        const char* name = nullptr;
        if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID) && name)
            dbus_bus_set_unique_name(c, name);
        dbus_message_unref(reply);
    }
}

void AddMatch(DBusConnection* c, const char* rule) {
    DBusMessage* m =
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "AddMatch");
    if (!m) return;
    dbus_message_append_args(m, DBUS_TYPE_STRING, &rule, DBUS_TYPE_INVALID);
    dbus_message_set_no_reply(m, TRUE);
    dbus_connection_send(c, m, nullptr);
    dbus_message_unref(m);
}

bool g_isEnabled = false, g_screenReader = false;

void StatusChanged() {
    BridgeState& b = B();
    bool wanted = g_isEnabled || g_screenReader;
    if (wanted == b.enabled) return;
    b.enabled = wanted;
    if (!wanted) return Disconnect();
    if (!b.session || b.a11y || b.connecting) return;
    b.connecting = true;
    DBusMessage* m =
        dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    if (!m) return;
    dbus_message_set_auto_start(m, FALSE);
    Call(b.session, m, [](DBusPendingCall* pending, void*) {
        B().connecting = false;
        DBusMessage* reply = Steal(pending);
        if (!reply) return;
        const char* address = nullptr;
        if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID) && address &&
            *address && B().enabled)
            Connect(address);
        dbus_message_unref(reply);
    });
}

void ReadStatus(bool* into, DBusPendingCall* pending) {
    DBusMessage* reply = Steal(pending);
    if (!reply) return;
    DBusMessageIter it, v;
    if (dbus_message_iter_init(reply, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
        dbus_message_iter_recurse(&it, &v);
        if (dbus_message_iter_get_arg_type(&v) == DBUS_TYPE_BOOLEAN) {
            dbus_bool_t on = FALSE;
            dbus_message_iter_get_basic(&v, &on);
            *into = on != FALSE;
        }
    }
    dbus_message_unref(reply);
    StatusChanged();
}

void AskStatus() {
    BridgeState& b = B();
    if (!b.session) return;
    for (const char* prop : {"IsEnabled", "ScreenReaderEnabled"}) {
        DBusMessage* m = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", kProperties, "Get");
        if (!m) continue;
        const char* iface = "org.a11y.Status";
        dbus_message_append_args(m, DBUS_TYPE_STRING, &iface, DBUS_TYPE_STRING, &prop, DBUS_TYPE_INVALID);
        // Asking must not start the accessibility bus: only a running one is listened to.
        dbus_message_set_auto_start(m, FALSE);
        if (std::strcmp(prop, "IsEnabled") == 0)
            Call(b.session, m, [](DBusPendingCall* p, void*) { ReadStatus(&g_isEnabled, p); });
        else
            Call(b.session, m, [](DBusPendingCall* p, void*) { ReadStatus(&g_screenReader, p); });
    }
}

// The accessibility bus's status changing, or the bus coming and going.
DBusHandlerResult OnSessionSignal(DBusConnection*, DBusMessage* m, void*) {
    if (dbus_message_is_signal(m, kProperties, "PropertiesChanged")) {
        DBusMessageIter it, dict;
        const char* iface = nullptr;
        if (dbus_message_iter_init(m, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) {
            dbus_message_iter_get_basic(&it, &iface);
            if (iface && std::strcmp(iface, "org.a11y.Status") == 0 && dbus_message_iter_next(&it) &&
                dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_ARRAY) {
                dbus_message_iter_recurse(&it, &dict);
                for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY;
                     dbus_message_iter_next(&dict)) {
                    DBusMessageIter entry, v;
                    const char* key = nullptr;
                    dbus_message_iter_recurse(&dict, &entry);
                    if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
                    dbus_message_iter_get_basic(&entry, &key);
                    if (!dbus_message_iter_next(&entry) ||
                        dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT)
                        continue;
                    dbus_message_iter_recurse(&entry, &v);
                    if (dbus_message_iter_get_arg_type(&v) != DBUS_TYPE_BOOLEAN) continue;
                    dbus_bool_t on = FALSE;
                    dbus_message_iter_get_basic(&v, &on);
                    if (std::strcmp(key, "IsEnabled") == 0) g_isEnabled = on != FALSE;
                    if (std::strcmp(key, "ScreenReaderEnabled") == 0) g_screenReader = on != FALSE;
                }
                StatusChanged();
            }
        }
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    if (dbus_message_is_signal(m, DBUS_INTERFACE_DBUS, "NameOwnerChanged")) {
        const char *name = nullptr, *from = nullptr, *to = nullptr;
        if (dbus_message_get_args(m, nullptr, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &from,
                                  DBUS_TYPE_STRING, &to, DBUS_TYPE_INVALID) &&
            name && std::strcmp(name, "org.a11y.Bus") == 0) {
            if (to && *to) {
                AskStatus();
            } else {
                g_isEnabled = g_screenReader = false;
                StatusChanged();
            }
        }
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

void Embedded(DBusPendingCall* pending, void*) {
    DBusMessage* reply = Steal(pending);
    if (!reply) return;
    DBusMessageIter it, s;
    if (dbus_message_iter_init(reply, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRUCT) {
        dbus_message_iter_recurse(&it, &s);
        const char *name = nullptr, *path = nullptr;
        if (dbus_message_iter_get_arg_type(&s) == DBUS_TYPE_STRING) {
            dbus_message_iter_get_basic(&s, &name);
            if (dbus_message_iter_next(&s) && dbus_message_iter_get_arg_type(&s) == DBUS_TYPE_OBJECT_PATH) {
                dbus_message_iter_get_basic(&s, &path);
                B().desktopName = name;
                B().desktopPath = path;
            }
        }
    }
    dbus_message_unref(reply);
}

void Connect(const std::string& address) {
    BridgeState& b = B();
    if (b.a11y) return;
    b.a11y = Open(address, [](DBusPendingCall* pending, void* data) {
        auto* c = static_cast<DBusConnection*>(data);
        SetUniqueName(c, pending);
        BridgeState& b = B();
        if (c != b.a11y) return;
        const char* unique = dbus_bus_get_unique_name(c);
        if (!unique) return Disconnect();
        b.uniqueName = unique;
        // Into the registry's desktop: the socket call names our root object.
        DBusMessage* m = dbus_message_new_method_call("org.a11y.atspi.Registry", kRootPath,
                                                      "org.a11y.atspi.Socket", "Embed");
        if (!m) return;
        DBusMessageIter it;
        dbus_message_iter_init_append(m, &it);
        AppendRefTo(&it, b.uniqueName, kRootPath);
        Call(c, m, Embedded);
    });
    if (!b.a11y) return;
    static const DBusObjectPathVTable vtable = {nullptr, OnObjectMessage, nullptr, nullptr, nullptr, nullptr};
    static const DBusObjectPathVTable cache = {nullptr, OnCacheMessage, nullptr, nullptr, nullptr, nullptr};
    if (!dbus_connection_register_fallback(b.a11y, kObjectRoot, &vtable, nullptr) ||
        !dbus_connection_register_object_path(b.a11y, "/org/a11y/atspi/cache", &cache, nullptr))
        return Disconnect();
    TakeBaseline();
    b.hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnWinEvent, 0, 0, WINEVENT_INCONTEXT);
    SetInterval(kActiveIntervalMs);
}

void Disconnect() {
    BridgeState& b = B();
    if (b.hook) UnhookWinEvent(b.hook);
    b.hook = nullptr;
    if (b.a11y) {
        dbus_connection_close(b.a11y);
        dbus_connection_unref(b.a11y);
    }
    b.a11y = nullptr;
    b.uniqueName.clear();
    b.told.clear();
    b.tops.clear();
    if (b.session) SetInterval(kWatchIntervalMs);
}

// Reads and answers what waits on a connection; false once it is closed.
bool Drain(DBusConnection* c) {
    if (!dbus_connection_read_write(c, 0)) return false;
    for (int i = 0; i < 1000 && dbus_connection_dispatch(c) == DBUS_DISPATCH_DATA_REMAINS; ++i) {
    }
    dbus_connection_flush(c);
    return dbus_connection_get_is_connected(c) != FALSE;
}

void Pump() {
    BridgeState& b = B();
    if (b.dispatching) return;
    b.dispatching = true;
    if (b.a11y && !Drain(b.a11y)) Disconnect();
    if (b.session && !Drain(b.session)) {
        dbus_connection_close(b.session);
        dbus_connection_unref(b.session);
        b.session = nullptr;
        Disconnect();
        if (b.timer) KillTimer(nullptr, b.timer);
        b.timer = 0;
    }
    b.dispatching = false;
    std::vector<std::function<void()>> actions;
    actions.swap(b.deferred);
    for (auto& action : actions)
        action();
}

} // namespace

void StartBridge() {
    BridgeState& b = B();
    if (b.session) return;
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) return;
    b.session = Open(address, [](DBusPendingCall* pending, void* data) {
        SetUniqueName(static_cast<DBusConnection*>(data), pending);
    });
    if (!b.session) return;
    if (!dbus_connection_add_filter(b.session, OnSessionSignal, nullptr, nullptr)) {
        StopBridge();
        return;
    }
    AddMatch(b.session,
             "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
             "path='/org/a11y/bus'");
    AddMatch(b.session,
             "type='signal',interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='org.a11y.Bus'");
    AskStatus();
    SetInterval(kWatchIntervalMs);
}

void StopBridge() {
    BridgeState& b = B();
    Disconnect();
    if (b.session) {
        dbus_connection_close(b.session);
        dbus_connection_unref(b.session);
    }
    b.session = nullptr;
    if (b.timer) KillTimer(nullptr, b.timer);
    b.timer = 0;
    b.interval = 0;
    b.enabled = false;
    g_isEnabled = g_screenReader = false;
}

bool BridgeConnected() {
    return B().a11y && !B().uniqueName.empty();
}

} // namespace plush::access
