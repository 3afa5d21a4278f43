// What assistive technology is told about the program's windows: each window and each row of
// a list is a node with a role, states, a name, a value, a place in the tree and on the screen,
// and the actions, selection and text it offers. Read from the windows as they are, each
// time it is asked; nothing here is cached or sent anywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/Types.h"

namespace plush::access {

// The accessibility roles in use, with their numbers on the accessibility bus.
enum class Role : std::uint32_t {
    Invalid = 0,
    CheckBox = 7,
    ComboBox = 11,
    Dialog = 16,
    Frame = 23,
    List = 31,
    ListItem = 32,
    Panel = 39,
    PushButton = 43,
    RadioButton = 44,
    ScrollBar = 48,
    Text = 61,
    Unknown = 67,
    Application = 75,
};
const char* RoleName(Role role);

// The states in use, with their bit numbers on the accessibility bus.
enum class State : unsigned {
    Active = 1,
    Checked = 4,
    Collapsed = 5,
    Editable = 7,
    Enabled = 8,
    Expandable = 9,
    Expanded = 10,
    Focusable = 11,
    Focused = 12,
    Modal = 16,
    Selectable = 22,
    Selected = 23,
    Sensitive = 24,
    Showing = 25,
    SingleLine = 26,
    Visible = 30,
    SelectableText = 38,
    Checkable = 41,
    HasPopup = 42,
    ReadOnly = 43,
};
const char* StateName(State state);

class StateSet {
  public:
    void Add(State s) { m_bits |= std::uint64_t{1} << static_cast<unsigned>(s); }
    bool Has(State s) const { return (m_bits >> static_cast<unsigned>(s)) & 1; }
    std::uint64_t Bits() const { return m_bits; }
    bool operator==(const StateSet&) const = default;

  private:
    std::uint64_t m_bits = 0;
};
// Every state in use, in the order of their numbers.
const std::vector<State>& AllStates();

// The application itself (no window), a window, or a row of a list window.
struct Node {
    HWND hwnd = nullptr;
    int row = -1;
    bool IsRoot() const { return !hwnd; }
    bool IsRow() const { return hwnd && row >= 0; }
    bool operator==(const Node&) const = default;
};

// Whether the node still stands for something: a live window, a row the list still has.
bool Exists(Node node);

// What the class library knows of a control beyond its window: the caption of a label that
// names it as its focus control, its hint and its component name.
struct NameParts {
    std::string label;
    std::string hint;
    std::string name;
};
using NameSource = std::function<NameParts(HWND)>;
void SetNameSource(NameSource source);
void SetApplicationName(std::string name);
// The caption where there is one, else the label's caption, else the hint, else the name.
std::string ChooseName(const std::string& caption, const NameParts& parts);

Role RoleOf(Node node);
StateSet StatesOf(Node node);
std::string NameOf(Node node);
std::string DescriptionOf(Node node);
// A combo's chosen row's text (or its edit field's text), an edit field's text; else empty.
std::string ValueOf(Node node);

Node ParentOf(Node node);
std::vector<Node> ChildrenOf(Node node);
int ChildCount(Node node);
int IndexInParent(Node node);
// The top-level window the node is in; null for the root.
HWND TopLevelOf(Node node);

// On the screen; empty for the root and for a node that is gone.
RECT ExtentsOf(Node node);
// The deepest shown descendant of `node` (or the node itself) at a screen point; the root
// (Node{}) when the point is outside it.
Node NodeAtPoint(Node node, POINT screen);
bool GrabFocus(Node node);

// Actions: a combo opens or closes its list; a button or check box is clicked.
struct ActionInfo {
    std::string name;
    std::string description;
    std::string keyBinding;
};
std::vector<ActionInfo> ActionsOf(Node node);
// Does the action; false when the node has no action of that index.
bool DoAction(Node node, int index);

// Selection over a list's rows (also asked of the combo that owns the list).
HWND ListOf(Node node); // the list of a combo, the list itself; null otherwise
int SelectedRow(Node node);
bool SelectRow(Node node, int row);

// Text of combos and edit fields, offsets in characters.
bool HasText(Node node);
bool IsEditableText(Node node);
std::string TextOf(Node node);
int CaretOf(Node node);
bool SetCaret(Node node, int offset);
// Selected range [start, end) in characters; start == end when nothing is selected.
void SelectionOf(Node node, int* start, int* end);
bool SetTextSelection(Node node, int start, int end);
bool ReplaceText(Node node, int start, int end, const std::string& text);
bool SetText(Node node, const std::string& text);
// The screen rectangle of the character at offset (empty when there is none).
RECT CharacterExtents(Node node, int offset);
int OffsetAtPoint(Node node, POINT screen);

// UTF-8 helpers shared with the bridge: characters in text, and the byte offset of a
// character offset (clamped to the text).
int CharacterCount(const std::string& text);
std::size_t ByteOffset(const std::string& text, int characters);
std::string Substring(const std::string& text, int start, int end);

} // namespace plush::access
