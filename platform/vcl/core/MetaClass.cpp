// Class records: ancestry, creation and lookup of published members.
#include "platform/vcl/core/MetaClass.h"

#include <stdexcept>

#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"

// Describes classes at run time as records chained by parent pointers. Member lookups start at the
// class itself and climb the chain, ignoring case, so the nearest definition wins. The constructor
// replaces each republished property with a copy of an ancestor's record, so the parent's record
// must be complete before a descendant is built. Creation goes through the factories given to this
// very record and is not passed up to the parent.
TMetaClass::TMetaClass(std::string name, TClass parent, ComponentFactory componentFactory,
                       ItemFactory itemFactory, Members members)
    : m_name(std::move(name)), m_parent(parent), m_componentFactory(componentFactory),
      m_itemFactory(itemFactory), m_members(std::move(members)) {
    for (TPropInfo& p : m_members.Properties) {
        if (!p.Republished) continue;
        // Starts at the parent, since a search from this class would find the placeholder itself.
        const TPropInfo* declared = m_parent ? m_parent->FindDeclaredProperty(p.Name) : nullptr;
        if (!declared)
            throw std::logic_error(m_name + " republishes '" + p.Name + "', which no ancestor declares");
        p = *declared;
        // The entry is now a full record, whatever flag the copied one carried.
        p.Republished = false;
    }
}

// A class inherits from itself; a null ancestor gives false.
bool TMetaClass::InheritsFrom(TClass ancestor) const {
    for (TClass c = this; c; c = c->m_parent)
        if (c == ancestor) return true;
    return false;
}

TComponent* TMetaClass::CreateComponent(TComponent* owner) const {
    if (!m_componentFactory) throw EInvalidOperation(SNotAComponentClass, m_name);
    return m_componentFactory(owner);
}

TCollectionItem* TMetaClass::CreateItem(TCollection* collection) const {
    if (!m_itemFactory) throw EInvalidOperation(SNotAComponentClass, m_name);
    return m_itemFactory(collection);
}

namespace {

// The result points into the vector, so it holds only while the list is unchanged.
template <class Entry> const Entry* FindIn(const std::vector<Entry>& list, std::string_view name) {
    for (const Entry& e : list)
        if (SameText(e.Name, name)) return &e;
    return nullptr;
}

} // namespace

const TPropInfo* TMetaClass::FindProperty(std::string_view name) const {
    for (TClass c = this; c; c = c->m_parent)
        if (const TPropInfo* p = FindIn(c->m_members.Properties, name)) return p;
    return nullptr;
}

// Unlike FindProperty, this also sees properties that are declared but not published, which is
// what republishing needs.
const TPropInfo* TMetaClass::FindDeclaredProperty(std::string_view name) const {
    for (TClass c = this; c; c = c->m_parent) {
        if (const TPropInfo* p = FindIn(c->m_members.Properties, name)) return p;
        if (const TPropInfo* p = FindIn(c->m_members.Declared, name)) return p;
    }
    return nullptr;
}

const TMethodInfo* TMetaClass::FindMethod(std::string_view name) const {
    for (TClass c = this; c; c = c->m_parent)
        if (const TMethodInfo* m = FindIn(c->m_members.Methods, name)) return m;
    return nullptr;
}

const TFieldInfo* TMetaClass::FindField(std::string_view name) const {
    for (TClass c = this; c; c = c->m_parent)
        if (const TFieldInfo* f = FindIn(c->m_members.Fields, name)) return f;
    return nullptr;
}

// Ancestors' properties come first, and a redefined one keeps its inherited place: a parent with A
// and B and a class with B and C give A, the class's own B, then C. The pointers refer into the
// class records.
std::vector<const TPropInfo*> TMetaClass::Properties() const {
    std::vector<const TPropInfo*> list = m_parent ? m_parent->Properties() : std::vector<const TPropInfo*>{};
    for (const TPropInfo& own : m_members.Properties) {
        bool replaced = false;
        // The loop variable is a reference to the list's slot, so assigning to it swaps the entry
        // in place.
        for (const TPropInfo*& inherited : list)
            if (SameText(inherited->Name, own.Name)) {
                inherited = &own;
                replaced = true;
            }
        if (!replaced) list.push_back(&own);
    }
    return list;
}
