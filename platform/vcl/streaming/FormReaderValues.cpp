// TReader: assigning stored values to published properties, sub-objects, string
// lists and collections.
#include <algorithm>
#include <new>

#include "platform/vcl/core/IntegerIdents.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/core/TCollection.h"
#include "platform/vcl/core/TComponent.h"
#include "platform/vcl/core/TStrings.h"
#include "platform/vcl/core/UpdateGuard.h"
#include "platform/vcl/streaming/FormReader.h"

using plush::vcl::FormProperty;
using plush::vcl::FormValue;
using plush::vcl::FormValueKind;

// Carries parsed values into published properties by way of TPropInfo. ApplyProperty walks a
// dotted path to the object that has the last property, and ApplyValue chooses the conversion by
// the property's kind. Collection items send their own properties back through ApplyProperty, so
// nesting in the text becomes recursion here. References to components are not set but queued in
// m_fixups, together with the collection items around them from m_anchors. BadValue ends in Fail,
// which throws, so the checks need no return after them.
void TReader::BadValue(int line, TObject& instance, const TPropInfo& prop, const std::string& why) const {
    Fail(line, "bad value for property '" + prop.Name + "' of " + instance.ClassName() + ": " + why);
}

namespace {

// The kinds a path may pass through. Component references are not among them: their target may
// still be waiting in m_fixups while the path is walked.
bool IsHeld(TPropKind kind) {
    return kind == TPropKind::Object || kind == TPropKind::Strings || kind == TPropKind::Collection;
}

// "Font.Name" gives Font and Name: the dot is found at 4, the first part is taken, and the search
// goes on from 5. A path without a dot gives itself, so there is at least one part.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

std::string Expected(const char* what, const FormValue& v) {
    return std::string("expected ") + what + ", found " + plush::vcl::KindName(v.kind);
}

} // namespace

void TReader::ApplyProperty(TObject& instance, const FormProperty& property) {
    const std::vector<std::string> parts = SplitPath(property.path);
    TObject* target = &instance;
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // A string list's lines are stored as its pseudo-property Strings: Items.Strings = ( ... ).
        if (last && SameText(parts[i], "Strings"))
            if (auto* list = dynamic_cast<TStrings*>(target))
                return ReadStrings(*list, nullptr, *list, property.value);
        // Each part is looked up in the class of the object reached so far: for Font.Name, Font in
        // the component's class and Name in that of the font object.
        const TPropInfo* prop = target->ClassType().FindProperty(parts[i]);
        if (!prop) Fail(property.line, "unknown property '" + parts[i] + "' of " + target->ClassName());
        if (last) {
            TObject& owner = *target;
            try {
                ApplyValue(owner, *prop, property.value);
            } catch (const EReadError&) {
                // An error from deeper down, such as a property of a collection item, already
                // names its own line and passes unchanged.
                throw;
            } catch (const Exception& e) {
                Fail(property.line, e.Message());
            } catch (const std::bad_alloc&) {
                // Must stand before the std::exception handler, which would catch bad_alloc too
                // and report only its generic text.
                Fail(property.line, "out of memory while setting '" + parts[i] + "'");
            } catch (const std::exception& e) {
                Fail(property.line, e.what());
            }
            return;
        }
        if (!IsHeld(prop->Kind))
            Fail(property.line,
                 "property '" + parts[i] + "' of " + target->ClassName() + " has no properties of its own");
        // Only an object the property already holds is used; none is created here, so null is an
        // error.
        TPersistent* held = prop->GetObject(*target);
        if (!held)
            Fail(property.line, "property '" + parts[i] + "' of " + target->ClassName() + " holds no object");
        target = held;
    }
}

void TReader::ApplyValue(TObject& instance, const TPropInfo& prop, const FormValue& value) {
    const int line = value.line;
    switch (prop.Kind) {
    case TPropKind::Integer:
    case TPropKind::Bool:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Char:
    case TPropKind::IdentInteger:
        return ApplyOrdinal(instance, prop, value);
    case TPropKind::Float:
        if (value.kind == FormValueKind::Float) return prop.SetFloat(instance, value.real);
        // Whole numbers may be written without a decimal point: 3 is stored as 3.0. The reverse
        // does not hold, as integer properties refuse 3.0.
        if (value.kind == FormValueKind::Integer)
            return prop.SetFloat(instance, static_cast<double>(value.integer));
        BadValue(line, instance, prop, Expected("a number", value));
    case TPropKind::String:
        if (value.kind != FormValueKind::String) BadValue(line, instance, prop, Expected("a string", value));
        return prop.SetStr(instance, value.text);
    case TPropKind::Binary:
        if (value.kind != FormValueKind::Binary)
            BadValue(line, instance, prop, Expected("binary data", value));
        return prop.SetBytes(instance, value.bytes);
    case TPropKind::Event:
        return ApplyEvent(instance, prop, value);
    case TPropKind::Component:
        if (value.kind != FormValueKind::Identifier)
            BadValue(line, instance, prop, Expected("a component name", value));
        // Clearing a reference needs no lookup, so it is done at once.
        if (SameText(value.text, "nil")) return prop.SetComponent(instance, nullptr);
        // The target may not have been created yet, so only its name is kept, with the line for a
        // later error. The copy of m_anchors records which collection items enclose the instance,
        // so ReadCollection can drop the entry if one of them is removed.
        m_fixups.push_back(Fixup{&instance, &prop, value.text, line, m_anchors});
        return;
    case TPropKind::Strings: {
        // The static_cast relies on the property's kind: a Strings property must hold a TStrings.
        auto* list = static_cast<TStrings*>(prop.GetObject(instance));
        if (!list) BadValue(line, instance, prop, "the property holds no string list");
        return ReadStrings(*list, &prop, instance, value);
    }
    case TPropKind::Collection: {
        auto* collection = static_cast<TCollection*>(prop.GetObject(instance));
        if (value.kind != FormValueKind::Collection)
            BadValue(line, instance, prop, Expected("a collection", value));
        if (!collection) BadValue(line, instance, prop, "the property holds no collection");
        return ReadCollection(*collection, value);
    }
    case TPropKind::Object:
        BadValue(line, instance, prop, "its values are stored one by one, as " + prop.Name + ".Name = value");
    }
}

// Every kind is first reduced to one 64-bit integer, and SetOrd is called only at the end, so a
// refused value leaves the property unchanged.
void TReader::ApplyOrdinal(TObject& instance, const TPropInfo& prop, const FormValue& value) {
    const int line = value.line;
    std::int64_t v = 0;
    switch (prop.Kind) {
    case TPropKind::Bool:
        // Only the two words are accepted; 0 and 1 are not.
        if (value.kind != FormValueKind::Identifier ||
            (!SameText(value.text, "True") && !SameText(value.text, "False")))
            BadValue(line, instance, prop, "expected True or False");
        v = SameText(value.text, "True") ? 1 : 0;
        break;
    case TPropKind::Enumeration:
        if (value.kind != FormValueKind::Identifier)
            BadValue(line, instance, prop, Expected("an identifier", value));
        v = prop.Enum->IndexOf(value.text);
        if (v < 0)
            BadValue(line, instance, prop, "'" + value.text + "' is not a value of " + prop.Enum->TypeName);
        break;
    case TPropKind::Set: {
        if (value.kind != FormValueKind::Set) BadValue(line, instance, prop, Expected("a set", value));
        std::uint64_t bits = 0;
        for (const std::string& name : value.names) {
            const int i = prop.Enum->IndexOf(name);
            // The index becomes a shift count, and shifting a 64-bit value by 64 or more is
            // undefined, so only 0 to 63 pass.
            if (i < 0 || i >= 64)
                BadValue(line, instance, prop, "'" + name + "' is not a value of " + prop.Enum->TypeName);
            // One bit per member: indexes 0 and 2 give 1 + 4 = 5. A repeated name sets the same
            // bit again, and an empty set gives 0.
            bits |= std::uint64_t{1} << i;
        }
        v = static_cast<std::int64_t>(bits);
        break;
    }
    case TPropKind::Char:
        // The size counts bytes, so a character that takes several bytes in UTF-8 is refused.
        // Going through unsigned char keeps byte 0xE9 at 233 instead of a negative number.
        if (value.kind == FormValueKind::String && value.text.size() == 1)
            v = static_cast<unsigned char>(value.text[0]);
        else
            BadValue(line, instance, prop, "expected one character");
        break;
    case TPropKind::IdentInteger:
        // Takes a name or a number. A name is translated and goes straight to SetOrd; anything
        // else falls through to the integer case with its range check.
        if (value.kind == FormValueKind::Identifier) {
            if (!IdentToInteger(prop.IdentType, value.text, v))
                BadValue(line, instance, prop,
                         "unknown identifier '" + value.text + "' for " + prop.IdentType);
            break;
        }
        [[fallthrough]];
    default:
        if (value.kind != FormValueKind::Integer)
            BadValue(line, instance, prop, Expected("an integer", value));
        v = value.integer;
        // Both bounds are included: with 0 to 255, 255 passes and 256 fails.
        if (v < prop.OrdMin || v > prop.OrdMax)
            BadValue(line, instance, prop,
                     std::to_string(v) + " is out of range (" + std::to_string(prop.OrdMin) + " to " +
                         std::to_string(prop.OrdMax) + ")");
        break;
    }
    prop.SetOrd(instance, v);
}

void TReader::ApplyEvent(TObject& instance, const TPropInfo& prop, const FormValue& value) {
    if (value.kind != FormValueKind::Identifier)
        BadValue(value.line, instance, prop, Expected("a method name", value));
    // Handlers are sought in the root's class, not in that of the component with the event,
    // because the form's class holds the methods for its components.
    const TMethodInfo* method = m_root->ClassType().FindMethod(value.text);
    if (!method) Fail(value.line, "unknown method '" + value.text + "' of " + m_root->ClassName());
    // The handler will be called with the event's arguments, so the signatures must be equal; a
    // property without a signature accepts no method.
    if (!prop.EventSignature || method->Signature != *prop.EventSignature)
        Fail(value.line, "method '" + value.text + "' of " + m_root->ClassName() + " does not fit event '" +
                             prop.Name + "'");
    prop.SetMethod(instance, m_root, *method);
}

// Reached in two ways: with prop for a string list property assigned directly, and with null for
// the Strings pseudo-property, where the list itself is the target and there is no property to
// name in errors.
void TReader::ReadStrings(TStrings& list, const TPropInfo* prop, TObject& owner, const FormValue& value) {
    auto bad = [&](const std::string& why) {
        if (prop) BadValue(value.line, owner, *prop, why);
        Fail(value.line, "bad value for the lines of " + list.ClassName() + ": " + why);
    };
    if (value.kind != FormValueKind::List) bad(Expected("a list of strings", value));
    // All items are checked before Clear, so a wrong one leaves the old lines in place.
    for (const FormValue& item : value.items)
        if (item.kind != FormValueKind::String) bad(Expected("a string", item));
    TUpdateGuard guard(list);
    list.Clear();
    for (const FormValue& item : value.items)
        list.Add(item.text);
}

void TReader::ReadCollection(TCollection& collection, const FormValue& value) {
    // The items about to go may have references waiting for resolution: forget those.
    std::vector<TObject*> going;
    going.reserve(static_cast<std::size_t>(collection.Count()));
    for (int i = 0; i < collection.Count(); ++i)
        going.push_back(collection.Items(i));
    // A queued reference holds a plain pointer to its instance, which would dangle once the item
    // is gone. All of its anchors are compared, not just the innermost, so references from
    // collections nested inside a removed item go too.
    std::erase_if(m_fixups, [&](const Fixup& f) {
        return std::any_of(f.anchors.begin(), f.anchors.end(), [&](TObject* a) {
            return std::find(going.begin(), going.end(), a) != going.end();
        });
    });
    TUpdateGuard guard(collection);
    // Stored items replace the present ones instead of being appended. This must follow the
    // clean-up above, which still needs the old item pointers.
    collection.Clear();
    for (const auto& stored : value.collection) {
        TCollectionItem* item = nullptr;
        try {
            item = collection.Add();
        } catch (const Exception& e) {
            Fail(stored.line, e.Message());
        }
        // While this item's properties are read, references queued by ApplyValue record it. For an
        // item B in a collection of item A the anchors are A, B.
        m_anchors.push_back(item);
        // Removes the anchor at the end of each round, also when a property throws, so pushes and
        // pops stay paired.
        struct PopAnchor {
            std::vector<TObject*>& anchors;
            ~PopAnchor() { anchors.pop_back(); }
        } pop{m_anchors};
        for (const FormProperty& p : stored.properties)
            ApplyProperty(*item, p);
    }
}
