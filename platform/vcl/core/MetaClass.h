// TMetaClass: a class record of the class library. It names the class and its parent,
// creates instances of component and collection-item classes, and holds the class's
// published properties, methods and fields (each table extends the parent's).
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/vcl/core/PropertyInfo.h"
#include "platform/vcl/core/TObject.h"

class TCollectionItem;

// A class's own published members; each list extends the parent class's. Declared holds
// properties the class declares for its descendants to publish with Republish (the class
// library's protected properties): they are not read or written for the class itself.
struct TClassMembers {
    std::vector<TPropInfo> Properties = {};
    std::vector<TMethodInfo> Methods = {};
    std::vector<TFieldInfo> Fields = {};
    std::vector<TPropInfo> Declared = {};
};

class TMetaClass {
  public:
    using ComponentFactory = TComponent* (*)(TComponent* owner);
    using ItemFactory = TCollectionItem* (*)(TCollection* collection);

    using Members = TClassMembers;

    TMetaClass(std::string name, TClass parent, ComponentFactory componentFactory = nullptr,
               ItemFactory itemFactory = nullptr, Members members = {});
    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;

    const std::string& Name() const { return m_name; }
    TClass Parent() const { return m_parent; }
    bool InheritsFrom(TClass ancestor) const;

    bool CanCreateComponent() const { return m_componentFactory != nullptr; }
    bool CanCreateItem() const { return m_itemFactory != nullptr; }
    // Raise EInvalidOperation for an abstract class or one of another kind.
    TComponent* CreateComponent(TComponent* owner) const;
    TCollectionItem* CreateItem(TCollection* collection) const;

    // Lookups by name, case-insensitive, through the parent chain (nearest declaration wins).
    const TPropInfo* FindProperty(std::string_view name) const;
    const TMethodInfo* FindMethod(std::string_view name) const;
    const TFieldInfo* FindField(std::string_view name) const;
    // A property this class or an ancestor declares or publishes, for Republish.
    const TPropInfo* FindDeclaredProperty(std::string_view name) const;
    // All published properties: the parent's first (a redeclaration takes its ancestor's
    // place), then the class's own, in declaration order.
    std::vector<const TPropInfo*> Properties() const;

  private:
    std::string m_name;
    TClass m_parent;
    ComponentFactory m_componentFactory;
    ItemFactory m_itemFactory;
    Members m_members;
};

// Builds the class record of T (derived from Parent): a component class that can be
// constructed from its owner, or a collection-item class constructed from its collection,
// gets its factory; an abstract class gets none.
template <class T, class Parent> TMetaClass MakeClass(std::string name, TMetaClass::Members members = {}) {
    static_assert(std::is_base_of_v<Parent, T>, "the class record names the class's own parent");
    TMetaClass::ComponentFactory cf = nullptr;
    TMetaClass::ItemFactory itf = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*> &&
                  std::is_base_of_v<TComponent, T>)
        cf = +[](TComponent* owner) -> TComponent* { return new T(owner); };
    if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TCollection*> &&
                  std::is_base_of_v<TCollectionItem, T>)
        itf = +[](TCollection* c) -> TCollectionItem* { return new T(c); };
    return TMetaClass(std::move(name), &Parent::StaticClass(), cf, itf, std::move(members));
}

// Defines T::StaticClass() from a MakeClass call, once, on first use. A class declares
// PLUSH_CLASS(T) in its body and, in its .cpp, for instance:
//
//   PLUSH_DEFINE_CLASS(TMargin, TPersistent,
//       {.Properties = {PublishInteger<TMargin>("CX", &TMargin::CX, &TMargin::SetCX, 0),
//                       PublishEvent<TMargin>("OnChange", &TMargin::FOnChange)}})
//
// The builders' class argument is the class that declares the members named. A derived
// class publishes an inherited property with Republish("Name"), which takes the ancestor's
// declaration, default included.
#define PLUSH_DEFINE_CLASS(T, Parent, ...)                                                                   \
    const TMetaClass& T::StaticClass() {                                                                     \
        static const TMetaClass meta = MakeClass<T, Parent>(#T __VA_OPT__(, ) __VA_ARGS__);                  \
        return meta;                                                                                         \
    }
