// A registered window class and the registry that finds classes by name or atom.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/win32/Window.h"

namespace plush::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc;
    int classExtra = 0;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
};

class WindowClassRegistry {
  public:
    // 0 when the name is empty or already registered.
    ATOM Register(const WNDCLASSEXA& wc);
    bool Unregister(LPCSTR nameOrAtom);
    // A class named by string or by atom (a value below 0x10000); null when unknown.
    std::shared_ptr<const WindowClass> Find(LPCSTR nameOrAtom) const;
    void Clear();

  private:
    static std::string Key(const std::string& name);
    static bool IsAtom(LPCSTR nameOrAtom);

    std::map<std::string, std::shared_ptr<const WindowClass>> m_classes;
    ATOM m_nextAtom = 0xC000;
};

} // namespace plush::user
