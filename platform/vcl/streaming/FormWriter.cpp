// TWriter: the text form syntax from a component tree.
#include "platform/vcl/streaming/FormWriter.h"

#include <algorithm>
#include <charconv>

#include "platform/vcl/core/IntegerIdents.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/TCollection.h"
#include "platform/vcl/core/TComponent.h"
#include "platform/vcl/core/TStrings.h"

std::string WriteFormText(TComponent* Root) {
    return TWriter(Root).WriteRootComponent();
}

// Splits the text into quoted runs and #n codes that follow one another with no separator: it's, a
// tab and x become 'it''s'#9'x'. Bytes from 128 up stay inside the quotes unchanged.
std::string QuoteFormString(const std::string& s) {
    std::string out;
    bool inQuotes = false;
    for (char c : s) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass the control
        // character test below; the unsigned copy keeps it as text.
        const auto u = static_cast<unsigned char>(c);
        if (u < ' ' || u == 127) {
            // The open run has to end first, or the # code would be read as part of the quoted
            // text.
            if (inQuotes) out += '\'';
            inQuotes = false;
            out += '#';
            out += std::to_string(u);
            continue;
        }
        if (!inQuotes) out += '\'';
        inQuotes = true;
        out += c;
        if (c == '\'') out += '\'';
    }
    if (inQuotes) out += '\'';
    // Only an empty input leaves nothing here, and it still needs a pair of quotes to be a value.
    return out.empty() ? "''" : out;
}

void TWriter::Line(int indent, const std::string& text) {
    m_out.append(static_cast<size_t>(indent) * 2, ' ');
    m_out += text;
    m_out += '\n';
}

std::string TWriter::WriteRootComponent() {
    m_out.clear();
    m_written.clear();
    WriteComponent(m_root, 0);
    return m_out;
}

// The components written inside parent: those the root owns whose parent component it
// is; inside the root also those without a parent among the root's components.
std::vector<TComponent*> TWriter::ChildrenOf(TComponent* parent) {
    std::vector<TComponent*> children;
    // Siblings come out in the order of the root's component list, whichever parent is asked for.
    for (int i = 0; i < m_root->ComponentCount(); ++i) {
        TComponent* c = m_root->Components(i);
        TComponent* p = c->GetParentComponent();
        // Tells whether c belongs under another owned component. If its parent is missing, is the
        // root or has a different owner, c is listed under the root, so it isn't left out of the
        // text.
        const bool ownedParent = p && p != m_root && p->Owner() == m_root;
        if (p == parent || (parent == m_root && !ownedParent)) children.push_back(c);
    }
    return children;
}

void TWriter::WriteComponent(TComponent* component, int indent) {
    // A component met a second time gives no output. Levels 0 to 32 are written; a deeper one is
    // skipped with its children.
    if (std::find(m_written.begin(), m_written.end(), component) != m_written.end() || indent > kMaxDepth)
        return;
    m_written.push_back(component);
    const std::string name = component->Name();
    // A named component gives "object Panel1: TPanel", an unnamed one "object TPanel".
    Line(indent, "object " + (name.empty() ? "" : name + ": ") + component->ClassName());
    WriteProperties(*component, "", indent + 1, 0);
    for (TComponent* child : ChildrenOf(component))
        WriteComponent(child, indent + 1);
    Line(indent, "end");
}

// Here depth counts nested sub-objects and collection items, not the indentation, and starts at 0
// for each component. The limit ends a chain of objects that leads back to itself.
void TWriter::WriteProperties(TObject& instance, const std::string& prefix, int indent, int depth) {
    if (depth > kMaxDepth) return;
    for (const TPropInfo* prop : instance.ClassType().Properties())
        if (prop->IsStored(instance)) WriteProperty(instance, *prop, prefix + prop->Name, indent, depth);
}

void TWriter::WriteProperty(TObject& instance, const TPropInfo& prop, const std::string& name, int indent,
                            int depth) {
    switch (prop.Kind) {
    case TPropKind::Object:
        return WriteProperties(*prop.GetObject(instance), name + ".", indent, depth + 1);
    case TPropKind::Strings:
        return WriteStrings(*static_cast<TStrings*>(prop.GetObject(instance)), name, indent);
    case TPropKind::Collection:
        return WriteCollection(*static_cast<TCollection*>(prop.GetObject(instance)), name, indent, depth);
    case TPropKind::Binary:
        return WriteBinary(prop.GetBytes(instance), name, indent);
    case TPropKind::String:
        return Line(indent, name + " = " + QuoteFormString(prop.GetStr(instance)));
    case TPropKind::Float: {
        char buf[64];
        // Without a format or precision, to_chars gives the shortest text that reads back to the
        // same value, with a point whatever the locale: 0.5 gives 0.5.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, prop.GetFloat(instance));
        return Line(indent, name + " = " + (ec == std::errc() ? std::string(buf, end) : std::string("0")));
    }
    case TPropKind::Event:
        return Line(indent, name + " = " + prop.GetMethod(instance).Method->Name);
    case TPropKind::Component:
        return Line(indent, name + " = " + ReferenceText(static_cast<TComponent*>(prop.GetObject(instance))));
    default:
        return Line(indent, name + " = " + OrdinalText(instance, prop));
    }
}

std::string TWriter::OrdinalText(TObject& instance, const TPropInfo& prop) {
    const std::int64_t v = prop.GetOrd(instance);
    switch (prop.Kind) {
    case TPropKind::Bool:
        return v ? "True" : "False";
    case TPropKind::Enumeration:
        // A value outside the name table is written as a number: with three names, 2 gives the
        // last name and 3 gives "3".
        if (v >= 0 && v < static_cast<std::int64_t>(prop.Enum->Names.size()))
            return prop.Enum->Names[static_cast<size_t>(v)];
        return std::to_string(v);
    case TPropKind::Set: {
        std::string text;
        // Bit i stands for name i, so 5 with names a, b, c gives [a, c]. The bound of 64 keeps the
        // shift within the width of the mask.
        for (size_t i = 0; i < prop.Enum->Names.size() && i < 64; ++i)
            if (static_cast<std::uint64_t>(v) & (std::uint64_t{1} << i))
                text += (text.empty() ? "" : ", ") + prop.Enum->Names[i];
        return "[" + text + "]";
    }
    case TPropKind::Char:
        // Going through the string quoting makes 65 'A' and 13 #13.
        return QuoteFormString(std::string(1, static_cast<char>(v)));
    case TPropKind::IdentInteger: {
        std::string ident;
        if (IntegerToIdent(prop.IdentType, v, ident)) return ident;
        return std::to_string(v);
    }
    default:
        return std::to_string(v);
    }
}

// A bare name serves for the root, what it owns and what has no owner; anything else is qualified
// by its owner's name, as in Other.Item1.
std::string TWriter::ReferenceText(TComponent* target) {
    if (target == m_root || target->Owner() == m_root || !target->Owner()) return target->Name();
    return target->Owner()->Name() + "." + target->Name();
}

void TWriter::WriteStrings(TStrings& list, const std::string& name, int indent) {
    Line(indent, name + ".Strings = (");
    const int n = list.Count();
    for (int i = 0; i < n; ++i)
        Line(indent + 1, QuoteFormString(list.Strings(i)) + (i + 1 == n ? ")" : ""));
}

void TWriter::WriteCollection(TCollection& collection, const std::string& name, int indent, int depth) {
    Line(indent, name + " = <");
    for (int i = 0; i < collection.Count(); ++i) {
        Line(indent + 1, "item");
        WriteProperties(*collection.Items(i), "", indent + 2, depth + 1);
        Line(indent + 1, i + 1 == collection.Count() ? "end>" : "end");
    }
}

void TWriter::WriteBinary(const std::vector<unsigned char>& bytes, const std::string& name, int indent) {
    Line(indent, name + " = {");
    static const char kHex[] = "0123456789ABCDEF";
    // A row holds up to 32 bytes, or 64 digits: 40 bytes make one row of 32 and one of 8.
    for (size_t i = 0; i < bytes.size(); i += 32) {
        std::string row;
        for (size_t j = i; j < bytes.size() && j < i + 32; ++j) {
            row += kHex[bytes[j] >> 4];
            row += kHex[bytes[j] & 15];
        }
        Line(indent + 1, row + (i + 32 >= bytes.size() ? "}" : ""));
    }
}
