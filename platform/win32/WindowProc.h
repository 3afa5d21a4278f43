// Window procedures as values: a WNDPROC names a plain function or a bound
// callable held in a generation-checked table, so a retired or forged value
// is recognised and its call fails with 0 instead of jumping anywhere.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/win32/HandleTable.h"
#include "platform/win32/Types.h"

namespace plush::win32 {

using PlainWindowProcedure = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using BoundWindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// Every procedure value lives here. Plain functions are entered once and never
// leave; bound callables are entered by Register and leave by Retire.
// Single-threaded, like the windows that call them.
class ProcedureTable {
  public:
    static ProcedureTable& Instance() {
        static ProcedureTable table;
        return table;
    }

    std::uint64_t EnterPlain(PlainWindowProcedure fn) {
        if (!fn) return 0;
        auto it = m_plainValues.find(fn);
        if (it != m_plainValues.end()) return it->second;
        auto entry = std::make_unique<Entry>();
        entry->plain = fn;
        std::uint64_t value = m_entries.Add(kPlainKind, std::move(entry));
        if (value) m_plainValues.emplace(fn, value);
        return value;
    }

    std::uint64_t Register(BoundWindowProcedure fn) {
        if (!fn) return 0;
        auto entry = std::make_unique<Entry>();
        entry->bound = std::make_shared<BoundWindowProcedure>(std::move(fn));
        return m_entries.Add(kBoundKind, std::move(entry));
    }

    // Plain functions stay callable; only bound callables can be retired.
    bool Retire(std::uint64_t value) {
        return m_entries.Lookup(value, kBoundKind) && m_entries.Remove(value);
    }

    bool IsCallable(std::uint64_t value) const { return m_entries.LookupAny(value) != nullptr; }

    // 0 for a retired or forged value. A callable retired during its own call
    // stays alive until the call returns.
    LRESULT Invoke(std::uint64_t value, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        const Entry* entry = m_entries.LookupAny(value);
        if (!entry) return 0;
        if (entry->plain) return entry->plain(hwnd, msg, wParam, lParam);
        std::shared_ptr<BoundWindowProcedure> keep = entry->bound;
        return (*keep)(hwnd, msg, wParam, lParam);
    }

    std::size_t BoundCount() const {
        std::size_t n = 0;
        m_entries.ForEach([&](std::uint64_t, const Entry& e) { n += e.bound ? 1 : 0; });
        return n;
    }

  private:
    static constexpr std::uint8_t kPlainKind = 0x70;
    static constexpr std::uint8_t kBoundKind = 0x71;

    struct Entry {
        PlainWindowProcedure plain = nullptr;
        std::shared_ptr<BoundWindowProcedure> bound;
    };

    HandleTable<Entry> m_entries;
    std::unordered_map<PlainWindowProcedure, std::uint64_t> m_plainValues;
};

} // namespace plush::win32

// A window procedure value, as wide as a pointer. Made from a plain function
// (implicitly, so `wc.lpfnWndProc = MyProc` reads as usual), from nullptr, or
// from the LONG_PTR that GetWindowLongA(GWL_WNDPROC) returns.
class WNDPROC {
  public:
    constexpr WNDPROC() = default;

    template <class F>
    requires std::same_as<F, plush::win32::PlainWindowProcedure> || std::same_as<F, std::nullptr_t>
    WNDPROC(F fn) : m_value(FromFunction(fn)) {}

    explicit constexpr WNDPROC(LONG_PTR value) : m_value(static_cast<std::uint64_t>(value)) {}

    explicit constexpr operator LONG_PTR() const { return static_cast<LONG_PTR>(m_value); }
    explicit constexpr operator bool() const { return m_value != 0; }
    constexpr std::uint64_t Value() const { return m_value; }

    friend constexpr bool operator==(const WNDPROC&, const WNDPROC&) = default;

  private:
    static std::uint64_t FromFunction(plush::win32::PlainWindowProcedure fn) {
        return plush::win32::ProcedureTable::Instance().EnterPlain(fn);
    }
    static std::uint64_t FromFunction(std::nullptr_t) { return 0; }

    std::uint64_t m_value = 0;
};
static_assert(sizeof(WNDPROC) == sizeof(void*));
