// Published properties: one record per property (name, kind, declared default,
// accessors), declared once in a class's table and used by the form reader and
// writer. The Publish* builders turn members or callables into such records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/Set.h"

class TObject;
class TPersistent;
class TComponent;
class TStrings;
class TCollection;
class TMetaClass;
using TClass = const TMetaClass*;

enum class TPropKind {
    Integer,
    Bool,
    Enumeration,
    Set, // set of an enumeration, held as a bit mask of ordinals
    String,
    Char,
    Float,
    IdentInteger, // an integer with identifier names (colours, charsets) through registered hooks
    Event,
    Object,     // a persistent sub-object held by the object; its own properties are stored
    Strings,    // a held string list
    Collection, // a held collection
    Component,  // a reference to another component, resolved by name
    Binary,
};

// An enumeration's identifier names, indexed by ordinal.
struct TEnumInfo {
    std::string TypeName;
    std::vector<std::string> Names;
    int IndexOf(std::string_view name) const; // case-insensitive; -1 when unknown
};

inline constexpr std::nullopt_t NoDefault = std::nullopt;

struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::Integer;
    const TEnumInfo* Enum = nullptr; // Enumeration and Set
    std::string IdentType;           // IdentInteger: the name the conversion hooks are registered under
    // Component: what a referenced component must inherit from. Looked up when used, so
    // a class may publish a reference to its own kind.
    TClass (*RefClassOf)() = nullptr;
    std::optional<std::type_index> EventSignature;
    std::int64_t OrdMin = INT64_MIN; // Integer, IdentInteger: the range of the C++ type behind it
    std::int64_t OrdMax = INT64_MAX;

    // Declared defaults; a value equal to its default is not stored. No default: always stored.
    std::optional<std::int64_t> OrdDefault;
    std::optional<double> FloatDefault;
    std::optional<std::string> StrDefault;
    std::function<bool(TObject&)> Stored; // optional extra condition for storing

    std::function<std::int64_t(TObject&)> GetOrd;
    std::function<void(TObject&, std::int64_t)> SetOrd;
    std::function<double(TObject&)> GetFloat;
    std::function<void(TObject&, double)> SetFloat;
    std::function<std::string(TObject&)> GetStr;
    std::function<void(TObject&, const std::string&)> SetStr;
    std::function<TPersistent*(TObject&)> GetObject; // Object, Strings, Collection, Component
    std::function<void(TObject&, TComponent*)> SetComponent;
    std::function<TMethodRef(TObject&)> GetMethod;
    std::function<void(TObject&, TObject* data, const TMethodInfo&)> SetMethod;
    std::function<std::vector<std::uint8_t>(TObject&)> GetBytes;
    std::function<void(TObject&, const std::vector<std::uint8_t>&)> SetBytes;

    // Made by Republish: only the name is given, the rest is the ancestor's declaration,
    // filled in when the class record is built.
    bool Republished = false;

    TClass RefClass() const { return RefClassOf ? RefClassOf() : nullptr; }
    bool IsOrdinal() const;
    // Whether the value differs from the declared default (or has none), so it is written.
    bool IsStored(TObject& instance) const;
};

// A published field of a form: the reader points it to the component of the same name.
struct TFieldInfo {
    std::string Name;
    TClass (*FieldClassOf)() = nullptr; // looked up when used, like a reference's class
    TClass FieldClass() const { return FieldClassOf(); }
    std::function<void(TObject& owner, TComponent* value)> Set;
};

namespace plush::vcl::detail {

template <class T, class G> decltype(auto) Read(G& get, TObject& o) {
    return std::invoke(get, static_cast<T&>(o));
}

template <class T, class S, class V> void Write(S& set, TObject& o, V&& v) {
    if constexpr (std::is_member_object_pointer_v<S>)
        std::invoke(set, static_cast<T&>(o)) = std::forward<V>(v);
    else
        std::invoke(set, static_cast<T&>(o), std::forward<V>(v));
}

template <class V> std::int64_t ToOrd(const V& v) {
    if constexpr (requires { v.Bits(); })
        return static_cast<std::int64_t>(v.Bits());
    else
        return static_cast<std::int64_t>(v);
}

template <class V> V FromOrd(std::int64_t v) {
    if constexpr (requires { V::FromBits(0); })
        return V::FromBits(static_cast<std::uint64_t>(v));
    else
        return static_cast<V>(v);
}

template <class T, class G> using ValueOf = std::remove_cvref_t<std::invoke_result_t<G&, T&>>;

template <class T, class G, class S>
TPropInfo Ordinal(std::string name, TPropKind kind, G get, S set, std::optional<std::int64_t> def) {
    using V = ValueOf<T, G>;
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = kind;
    p.OrdDefault = def;
    // A signed type narrower than 64 bits also takes its unsigned bit patterns ($8000000F).
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool> && sizeof(V) < 8) {
        // The signed minimum is the bound wanted, sign and all.
        p.OrdMin =
            static_cast<std::int64_t>(std::numeric_limits<V>::min()); // NOLINT(bugprone-signed-char-misuse)
        p.OrdMax = static_cast<std::int64_t>(std::numeric_limits<std::make_unsigned_t<V>>::max());
    } else if constexpr (std::is_integral_v<V> && std::is_unsigned_v<V>) {
        p.OrdMin = 0;
    }
    p.GetOrd = [get](TObject& o) mutable { return ToOrd(Read<T>(get, o)); };
    p.SetOrd = [set](TObject& o, std::int64_t v) mutable { Write<T>(set, o, FromOrd<V>(v)); };
    return p;
}

} // namespace plush::vcl::detail

// Publishes, under its name, a property an ancestor declares (in its Declared list, or
// published): kind, default and accessors are the ancestor's, never restated. The class
// record raises std::logic_error when no ancestor declares the name.
//   PLUSH_DEFINE_CLASS(TPlushComboBox, TCustomPlushComboBox,
//                      {.Properties = {Republish("Sorted"), Republish("Items")}})
inline TPropInfo Republish(std::string name) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Republished = true;
    return p;
}

// Each builder takes a getter (a member function, a data member or a callable taking T&)
// and, where the property is written, a setter (a member function, the same data member
// for a plain store, or a callable taking T& and the value).

// The range a published integer takes from a form unless its declaration says otherwise:
// positions, sizes, margins, counts and indexes all end up in drawing coordinates, which
// are held within ±2^29 so that sums of a few of them cannot overflow.
inline constexpr std::int64_t kPublishedIntegerLimit = std::int64_t{1} << 29;

template <class T, class G, class S>
TPropInfo PublishInteger(std::string name, G get, S set, std::optional<std::int64_t> def) {
    TPropInfo p = plush::vcl::detail::Ordinal<T>(std::move(name), TPropKind::Integer, get, set, def);
    p.OrdMin = std::max(p.OrdMin, -kPublishedIntegerLimit);
    p.OrdMax = std::min(p.OrdMax, kPublishedIntegerLimit);
    return p;
}

// The same property with the range a form may give it.
inline TPropInfo WithRange(TPropInfo p, std::int64_t min, std::int64_t max) {
    p.OrdMin = min;
    p.OrdMax = max;
    return p;
}

template <class T, class G, class S>
TPropInfo PublishBool(std::string name, G get, S set, std::optional<bool> def) {
    std::optional<std::int64_t> d;
    if (def) d = *def ? 1 : 0;
    return plush::vcl::detail::Ordinal<T>(std::move(name), TPropKind::Bool, get, set, d);
}

template <class T, class G, class S>
TPropInfo PublishChar(std::string name, G get, S set, std::optional<char> def) {
    std::optional<std::int64_t> d;
    if (def) d = static_cast<unsigned char>(*def);
    TPropInfo p = plush::vcl::detail::Ordinal<T>(std::move(name), TPropKind::Char, get, set, d);
    auto raw = p.GetOrd;
    p.GetOrd = [raw](TObject& o) { return static_cast<std::int64_t>(static_cast<unsigned char>(raw(o))); };
    return p;
}

template <class T, class G, class S, class E>
TPropInfo PublishEnum(std::string name, const TEnumInfo& info, G get, S set, std::optional<E> def) {
    std::optional<std::int64_t> d;
    if (def) d = static_cast<std::int64_t>(*def);
    TPropInfo p = plush::vcl::detail::Ordinal<T>(std::move(name), TPropKind::Enumeration, get, set, d);
    p.Enum = &info;
    return p;
}

template <class T, class G, class S, class E>
TPropInfo PublishSet(std::string name, const TEnumInfo& info, G get, S set, std::optional<TSet<E>> def) {
    std::optional<std::int64_t> d;
    if (def) d = static_cast<std::int64_t>(def->Bits());
    TPropInfo p = plush::vcl::detail::Ordinal<T>(std::move(name), TPropKind::Set, get, set, d);
    p.Enum = &info;
    return p;
}

// An integer whose values may carry identifier names (clBtnFace, DEFAULT_CHARSET): the
// names come from the conversion hooks registered under identType (RegisterIntegerConsts).
template <class T, class G, class S>
TPropInfo PublishIdentInteger(std::string name, std::string identType, G get, S set,
                              std::optional<std::int64_t> def) {
    TPropInfo p = plush::vcl::detail::Ordinal<T>(std::move(name), TPropKind::IdentInteger, get, set, def);
    p.IdentType = std::move(identType);
    return p;
}

template <class T, class G, class S>
TPropInfo PublishFloat(std::string name, G get, S set, std::optional<double> def) {
    using V = plush::vcl::detail::ValueOf<T, G>;
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TPropKind::Float;
    p.FloatDefault = def;
    p.GetFloat = [get](TObject& o) mutable {
        return static_cast<double>(plush::vcl::detail::Read<T>(get, o));
    };
    p.SetFloat = [set](TObject& o, double v) mutable {
        plush::vcl::detail::Write<T>(set, o, static_cast<V>(v));
    };
    return p;
}

// A string; its default is the empty string unless another (or NoDefault) is given.
template <class T, class G, class S>
TPropInfo PublishString(std::string name, G get, S set, std::optional<std::string> def = std::string()) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TPropKind::String;
    p.StrDefault = std::move(def);
    p.GetStr = [get](TObject& o) mutable { return std::string(plush::vcl::detail::Read<T>(get, o)); };
    p.SetStr = [set](TObject& o, const std::string& v) mutable { plush::vcl::detail::Write<T>(set, o, v); };
    return p;
}

template <class T, class G, class S> TPropInfo PublishBinary(std::string name, G get, S set) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TPropKind::Binary;
    p.GetBytes = [get](TObject& o) mutable {
        return std::vector<std::uint8_t>(plush::vcl::detail::Read<T>(get, o));
    };
    p.SetBytes = [set](TObject& o, const std::vector<std::uint8_t>& v) mutable {
        plush::vcl::detail::Write<T>(set, o, v);
    };
    return p;
}

namespace plush::vcl::detail {
template <class T, class G> TPropInfo Held(std::string name, TPropKind kind, G get) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = kind;
    p.GetObject = [get](TObject& o) mutable -> TPersistent* { return Read<T>(get, o); };
    return p;
}
} // namespace plush::vcl::detail

// Held sub-objects: the reader writes stored values into the object the getter returns.
template <class T, class G> TPropInfo PublishObject(std::string name, G get) {
    return plush::vcl::detail::Held<T>(std::move(name), TPropKind::Object, get);
}
template <class T, class G> TPropInfo PublishStrings(std::string name, G get) {
    return plush::vcl::detail::Held<T>(std::move(name), TPropKind::Strings, get);
}
template <class T, class G> TPropInfo PublishCollection(std::string name, G get) {
    return plush::vcl::detail::Held<T>(std::move(name), TPropKind::Collection, get);
}

// A reference to a component of class C (or derived), resolved after the whole form is read.
template <class T, class C, class G, class S> TPropInfo PublishComponent(std::string name, G get, S set) {
    TPropInfo p = plush::vcl::detail::Held<T>(std::move(name), TPropKind::Component, get);
    p.RefClassOf = +[]() -> TClass { return &C::StaticClass(); };
    p.SetComponent = [set](TObject& o, TComponent* c) mutable {
        plush::vcl::detail::Write<T>(set, o, c ? dynamic_cast<C*>(c) : static_cast<C*>(nullptr));
    };
    return p;
}

// An event held in a TEvent data member, written with a plain store.
template <class T, class... Args> TPropInfo PublishEvent(std::string name, TEvent<Args...> T::*field) {
    using Ev = TEvent<Args...>;
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TPropKind::Event;
    p.EventSignature = std::type_index(typeid(typename Ev::Signature));
    p.GetMethod = [field](TObject& o) { return (static_cast<T&>(o).*field).BoundMethod(); };
    p.SetMethod = [field](TObject& o, TObject* data, const TMethodInfo& m) {
        static_cast<T&>(o).*field = Ev::Bind(data, m);
    };
    return p;
}

// A published method of a form, which stored events are bound to by name.
template <class T, class... Args> TMethodInfo PublishMethod(std::string name, void (T::*method)(Args...)) {
    using Invoker = std::function<void(TObject*, Args...)>;
    Invoker invoke = [method](TObject* self, Args... args) { (static_cast<T*>(self)->*method)(args...); };
    return TMethodInfo{std::move(name), std::type_index(typeid(void(Args...))), std::any(invoke)};
}

// A published component field of a form, filled with the component of the same name.
template <class T, class C> TFieldInfo PublishField(std::string name, C* T::*field) {
    return TFieldInfo{std::move(name), +[]() -> TClass { return &C::StaticClass(); },
                      [field](TObject& owner, TComponent* value) {
                          static_cast<T&>(owner).*field = value ? dynamic_cast<C*>(value) : nullptr;
                      }};
}
