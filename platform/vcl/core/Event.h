// TEvent: an event property's value, a handler bound to an object. A handler bound
// from a published method remembers that method, so the form writer can name it.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>

class TObject;

// A published method: its name, its parameter list and a caller taking the object.
struct TMethodInfo {
    std::string Name;
    std::type_index Signature;
    std::any Invoker; // std::function<void(TObject* self, Args...)>
};

// The object and published method an event is bound to (both null when unbound or
// bound to a plain callable).
struct TMethodRef {
    TObject* Data = nullptr;
    const TMethodInfo* Method = nullptr;
};

template <class... Args> class TEvent {
  public:
    using Signature = void(Args...);
    using Invoker = std::function<void(TObject*, Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, TEvent>) TEvent(F f)
        : m_handler(std::move(f)) {}

    // Binds a published method of Data; the method's parameters must be this event's.
    static bool CanBind(const TMethodInfo& method) { return method.Signature == typeid(Signature); }
    static TEvent Bind(TObject* data, const TMethodInfo& method) {
        TEvent e;
        Invoker invoke = std::any_cast<Invoker>(method.Invoker);
        e.m_handler = [invoke, data](Args... args) { invoke(data, args...); };
        e.m_bound = {data, &method};
        return e;
    }

    explicit operator bool() const { return static_cast<bool>(m_handler); }
    void operator()(Args... args) const {
        if (m_handler) m_handler(args...);
    }
    const TMethodRef& BoundMethod() const { return m_bound; }

  private:
    std::function<void(Args...)> m_handler;
    TMethodRef m_bound;
};

using TNotifyEvent = TEvent<TObject*>;
