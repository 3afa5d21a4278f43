// Events of script actions: pointer moves and clicks, keys with their modifiers, typed text.
#include "platform/display/ScriptEvents.h"

#include <array>

#include "platform/display/VirtualKeys.h"

namespace plush::display {
namespace {

// Expands a script action into the display events it stands for. EventsForAction switches on the
// kind and builds the list through the small event makers, with AddKey, AddText and AddClick for
// the kinds that need several events. The pointer position is passed in and out, so the caller
// must hand the same variable to successive actions for a bare down, up or wheel to land where the
// last move ended. Surface and time stay unset, and actions that only wait or take pictures give
// an empty list.
struct Modifier {
    unsigned bit;
    int key;
};

// Table order is press order; AddKey walks it backwards for the releases.
constexpr std::array kModifierKeys{Modifier{kModCtrl, VK_CONTROL}, Modifier{kModAlt, VK_MENU},
                                   Modifier{kModShift, VK_SHIFT}};

Event PointerEvent(EventType type, ScreenPoint at, MouseButton button = MouseButton::Left, int clicks = 1) {
    Event event;
    event.type = type;
    event.x = at.x;
    event.y = at.y;
    event.button = button;
    event.clicks = clicks;
    return event;
}

Event KeyEvent(EventType type, int key, unsigned modifiers) {
    Event event;
    event.type = type;
    event.virtualKey = key;
    event.modifiers = modifiers;
    return event;
}

Event TextEvent(std::string text) {
    Event event;
    event.type = EventType::Text;
    event.text = std::move(text);
    return event;
}

// The character a key types on its own, as a US layout gives it; empty for the rest.
std::string TypedText(int key, unsigned modifiers) {
    if (modifiers & (kModCtrl | kModAlt)) return {};
    const bool shift = modifiers & kModShift;
    // Letter and digit codes equal their upper-case ASCII values: 'A' is 65, and without Shift 65
    // - 65 + 97 gives 'a'.
    if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(shift ? key : key - 'A' + 'a'));
    // A shifted digit would be punctuation, which yields no text here.
    if (key >= '0' && key <= '9' && !shift) return std::string(1, static_cast<char>(key));
    if (key == VK_SPACE) return " ";
    return {};
}

// For Ctrl+Shift+A: Ctrl down, Shift down, A down, A up, Shift up, Ctrl up, with `held` growing to
// both bits and shrinking again. Plain A gets a Text "a" between its down and up.
void AddKey(std::vector<Event>& events, int key, unsigned modifiers) {
    unsigned held = 0;
    for (const Modifier& m : kModifierKeys) {
        if (!(modifiers & m.bit)) continue;
        held |= m.bit; // a modifier's own press already counts it as held
        events.push_back(KeyEvent(EventType::KeyDown, m.key, held));
    }
    events.push_back(KeyEvent(EventType::KeyDown, key, held));
    if (std::string text = TypedText(key, held); !text.empty()) {
        Event typed = TextEvent(std::move(text));
        typed.modifiers = held;
        events.push_back(std::move(typed));
    }
    events.push_back(KeyEvent(EventType::KeyUp, key, held));
    for (auto it = kModifierKeys.rbegin(); it != kModifierKeys.rend(); ++it) {
        if (!(modifiers & it->bit)) continue;
        // Cleared before the event is made, so a modifier's release no longer counts it as held.
        held &= ~it->bit;
        events.push_back(KeyEvent(EventType::KeyUp, it->key, held));
    }
}

// The text is valid UTF-8 (the parser checked it): a code point starts at every non-continuation byte.
void AddText(std::vector<Event>& events, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        // For "é" (C3 A9) end moves from 1 to 2, so both bytes go into one event.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        events.push_back(TextEvent(text.substr(i, end - i)));
        i = end;
    }
}

void AddClick(std::vector<Event>& events, ScreenPoint at, MouseButton button, int clicks) {
    events.push_back(PointerEvent(EventType::MouseDown, at, button, clicks));
    events.push_back(PointerEvent(EventType::MouseUp, at, button, clicks));
}

} // namespace

std::vector<Event> EventsForAction(const ScriptAction& action, ScreenPoint clientOrigin,
                                   ScreenPoint& pointer) {
    std::vector<Event> events;
    const ScreenPoint target{clientOrigin.x + action.x, clientOrigin.y + action.y};
    switch (action.kind) {
    case ScriptActionKind::Move:
        pointer = target;
        events.push_back(PointerEvent(EventType::MouseMove, pointer));
        break;
    case ScriptActionKind::Down:
    case ScriptActionKind::Up:
        if (action.positioned) {
            pointer = target;
            events.push_back(PointerEvent(EventType::MouseMove, pointer));
        }
        events.push_back(
            PointerEvent(action.kind == ScriptActionKind::Down ? EventType::MouseDown : EventType::MouseUp,
                         pointer, action.button));
        break;
    case ScriptActionKind::Click:
    case ScriptActionKind::DblClick:
        pointer = target;
        events.push_back(PointerEvent(EventType::MouseMove, pointer));
        AddClick(events, pointer, action.button, 1);
        if (action.kind == ScriptActionKind::DblClick) AddClick(events, pointer, action.button, 2);
        break;
    case ScriptActionKind::Wheel: {
        if (action.positioned) {
            pointer = target;
            events.push_back(PointerEvent(EventType::MouseMove, pointer));
        }
        Event wheel = PointerEvent(EventType::Wheel, pointer);
        wheel.wheelNotches = action.n;
        events.push_back(wheel);
        break;
    }
    case ScriptActionKind::Key:
        AddKey(events, action.key, action.modifiers);
        break;
    case ScriptActionKind::Type:
        AddText(events, action.text);
        break;
    case ScriptActionKind::Wait:
    case ScriptActionKind::WaitReload:
    case ScriptActionKind::WaitDrives:
    case ScriptActionKind::Shot:
    case ScriptActionKind::ClientShot:
    case ScriptActionKind::Scale:
        break;
    }
    return events;
}

} // namespace plush::display
