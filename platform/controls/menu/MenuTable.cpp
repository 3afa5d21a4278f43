// Menu objects behind generation-checked handles, and the calls that build and query them.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/controls/menu/Menu.h"
#include "platform/controls/menu/MenuObject.h"
#include "platform/win32/HandleTable.h"

namespace plush::controls {

namespace {

constexpr std::uint8_t kMenuKind = 1;
// A menu is for people to read: a bound keeps a runaway caller from growing one without end.
constexpr std::size_t kMaxItems = 4096;
constexpr std::size_t kMaxText = 1024;

win32::HandleTable<MenuObject>& Table() {
    static win32::HandleTable<MenuObject> table;
    return table;
}

// The item an MF_BYCOMMAND or MF_BYPOSITION reference names, or null.
MenuItem* ItemOf(HMENU menu, UINT item, UINT flags) {
    MenuObject* m = FindMenu(menu);
    if (!m) return nullptr;
    if (flags & MF_BYPOSITION) return item < m->items.size() ? &m->items[item] : nullptr;
    for (MenuItem& i : m->items)
        if (!i.IsSeparator() && i.id == item) return &i;
    return nullptr;
}

} // namespace

bool MenuItem::IsSeparator() const {
    return (flags & MF_SEPARATOR) != 0;
}

bool MenuItem::IsEnabled() const {
    return !IsSeparator() && !(flags & (MF_GRAYED | MF_DISABLED));
}

MenuObject* FindMenu(HMENU menu) {
    return Table().Lookup(win32::HandleBits(menu), kMenuKind);
}

} // namespace plush::controls

using namespace plush::controls;

HMENU CreatePopupMenu() {
    return plush::win32::HandleFromBits<HMENU>(Table().Add(kMenuKind, std::make_unique<MenuObject>()));
}

// A menu destroyed while it is shown (by a command of its own window's owner) goes once it closes.
BOOL DestroyMenu(HMENU menu) {
    MenuObject* m = FindMenu(menu);
    if (!m) return FALSE;
    if (m->tracking) {
        m->destroyOwed = true;
        return TRUE;
    }
    return Table().Remove(plush::win32::HandleBits(menu)) ? TRUE : FALSE;
}

BOOL IsMenu(HMENU menu) {
    return FindMenu(menu) ? TRUE : FALSE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
    MenuObject* m = FindMenu(menu);
    if (!m || (flags & MF_POPUP) || m->items.size() >= kMaxItems) return FALSE;
    MenuItem item;
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR);
    item.id = id;
    if (!(flags & MF_SEPARATOR) && text) item.text.assign(text, strnlen(text, kMaxText));
    m->items.push_back(std::move(item));
    return TRUE;
}

DWORD EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* i = ItemOf(menu, item, flags);
    if (!i) return static_cast<DWORD>(-1);
    const DWORD previous = i->flags & (MF_GRAYED | MF_DISABLED);
    i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* i = ItemOf(menu, item, flags);
    if (!i) return static_cast<DWORD>(-1);
    const DWORD previous = i->flags & MF_CHECKED;
    i->flags = (i->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

int GetMenuItemCount(HMENU menu) {
    MenuObject* m = FindMenu(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    if (position < 0) return static_cast<UINT>(-1);
    MenuItem* i = ItemOf(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return i && !i->IsSeparator() ? static_cast<UINT>(i->id) : static_cast<UINT>(-1);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* i = ItemOf(menu, item, flags);
    return i ? i->flags : static_cast<UINT>(-1);
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    MenuItem* i = ItemOf(menu, item, flags);
    if (!i) return 0;
    const int length = static_cast<int>(i->text.size());
    if (!buffer || size <= 0) return length;
    const int n = std::min(length, size - 1);
    std::memcpy(buffer, i->text.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}
