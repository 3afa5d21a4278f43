// Published property records: enumeration names and the stored-value rule.
#include "platform/vcl/core/PropertyInfo.h"

#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/TCollection.h"
#include "platform/vcl/core/TPersistent.h"
#include "platform/vcl/core/TStrings.h"

// Decides whether a published property needs to be written, and turns enumeration names into
// ordinals. IsStored asks the optional Stored condition first, then splits by kind: ordinal kinds
// share one integer comparison through GetOrd, and the rest use the accessor that belongs to their
// kind. A held object is judged by running IsStored over its own class's properties.
int TEnumInfo::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], name)) return static_cast<int>(i);
    return -1;
}

bool TPropInfo::IsOrdinal() const {
    // A set counts as ordinal because its bit mask travels through GetOrd as one integer.
    switch (Kind) {
    case TPropKind::Integer:
    case TPropKind::Bool:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Char:
    case TPropKind::IdentInteger:
        return true;
    default:
        return false;
    }
}

bool TPropInfo::IsStored(TObject& instance) const {
    // Stored can only veto: when it returns true, the default still decides.
    if (Stored && !Stored(instance)) return false;
    // With a default of 0, the value 0 is skipped and 5 is written; without a default both are
    // written.
    if (IsOrdinal()) return !OrdDefault || GetOrd(instance) != *OrdDefault;
    switch (Kind) {
    case TPropKind::Float:
        return !FloatDefault || GetFloat(instance) != *FloatDefault;
    case TPropKind::String:
        return !StrDefault || GetStr(instance) != *StrDefault;
    case TPropKind::Event:
        return GetMethod(instance).Method != nullptr;
    case TPropKind::Component:
        return GetObject(instance) != nullptr;
    case TPropKind::Object: {
        // A held object is stored through its own values: only when one of them is.
        TPersistent* held = GetObject(instance);
        if (!held) return false;
        for (const TPropInfo* p : held->ClassType().Properties())
            if (p->IsStored(*held)) return true;
        return false;
    }
    case TPropKind::Strings: {
        auto* list = static_cast<TStrings*>(GetObject(instance));
        return list && list->Count() > 0;
    }
    case TPropKind::Collection: {
        auto* c = static_cast<TCollection*>(GetObject(instance));
        return c && c->Count() > 0;
    }
    case TPropKind::Binary:
        return !GetBytes(instance).empty();
    default:
        return true;
    }
}
