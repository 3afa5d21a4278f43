// Window classes by name (compared without case, as the platform does) or by atom.
#include "platform/user/WindowClass.h"

#include <cctype>

namespace plush::user {

// Keeps window classes in a map under their lower-cased names, so "Button" and "BUTTON" are one
// class and the second Register returns 0. Register copies the caller's fields into a shared
// object and gives it the next atom, counting up from 0xC000. Find takes a name, looked up by its
// key, or an atom, matched by scanning the map; Unregister goes through Find and so accepts both
// too.
std::string WindowClassRegistry::Key(const std::string& name) {
    std::string key = name;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool WindowClassRegistry::IsAtom(LPCSTR nameOrAtom) {
    return reinterpret_cast<std::uintptr_t>(nameOrAtom) < 0x10000;
}

ATOM WindowClassRegistry::Register(const WNDCLASSEXA& wc) {
    // The first character is read last, because an atom is a small number carried in a pointer and
    // not an address that can be read.
    if (!wc.lpszClassName || IsAtom(wc.lpszClassName) || !*wc.lpszClassName) return 0;
    if (wc.cbClsExtra < 0 || wc.cbWndExtra < 0 || wc.cbWndExtra > 4096) return 0;
    std::string key = Key(wc.lpszClassName);
    if (m_classes.count(key)) return 0;
    auto cls = std::make_shared<WindowClass>();
    cls->name = wc.lpszClassName;
    cls->atom = m_nextAtom++;
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc;
    cls->classExtra = wc.cbClsExtra;
    cls->windowExtra = wc.cbWndExtra;
    cls->instance = wc.hInstance;
    cls->icon = wc.hIcon;
    cls->smallIcon = wc.hIconSm;
    cls->cursor = wc.hCursor;
    cls->background = wc.hbrBackground;
    m_classes.emplace(key, cls);
    return cls->atom;
}

std::shared_ptr<const WindowClass> WindowClassRegistry::Find(LPCSTR nameOrAtom) const {
    if (!nameOrAtom) return nullptr;
    if (IsAtom(nameOrAtom)) {
        ATOM atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(nameOrAtom));
        for (const auto& [key, cls] : m_classes)
            if (cls->atom == atom) return cls;
        return nullptr;
    }
    auto it = m_classes.find(Key(nameOrAtom));
    return it == m_classes.end() ? nullptr : it->second;
}

bool WindowClassRegistry::Unregister(LPCSTR nameOrAtom) {
    auto cls = Find(nameOrAtom);
    if (!cls) return false;
    // The argument may have been an atom, so the key is rebuilt from the class's stored name.
    m_classes.erase(Key(cls->name));
    return true;
}

void WindowClassRegistry::Clear() {
    m_classes.clear();
    m_nextAtom = 0xC000;
}

} // namespace plush::user
