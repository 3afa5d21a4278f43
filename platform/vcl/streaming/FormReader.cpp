// TReader: the construct, resolve and load phases of reading a form.
#include "platform/vcl/streaming/FormReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/core/TComponent.h"
#include "platform/vcl/streaming/FormParser.h"
#include "platform/win32/ScopedValue.h"

using plush::vcl::FormObject;
using plush::vcl::FormObjectKind;

// Turns a parsed tree into live components, driven by ReadRootComponent. The reader's own
// ReadState points m_current at a node and calls the component's ReadState, which comes back
// through ReadProperties to have that node's values assigned. m_loaded collects the components in
// reading order for the final pass or for clean-up after an error, and m_fixups collects
// references that must wait until the components exist. The tree is held by reference and must
// outlive the reader.
TReader::TReader(const FormObject& Tree, std::string FileName) : m_tree(Tree), m_file(std::move(FileName)) {}

void TReader::Fail(int line, const std::string& what) const {
    throw EReadError(m_file + ":" + std::to_string(line) + ": " + what);
}

namespace {

// Runs f, turning a library error without a place into one at the given line.
template <class F> void AtLine(const TReader& reader, int line, F&& f) {
    try {
        f();
    } catch (const EReadError&) {
        // Already names its place; catching it ahead of the general handlers keeps a second
        // FILE:LINE from being put in front.
        throw;
    } catch (const Exception& e) {
        throw EReadError(reader.FileName() + ":" + std::to_string(line) + ": " + e.Message());
    } catch (const std::exception& e) {
        throw EReadError(reader.FileName() + ":" + std::to_string(line) + ": " + e.what());
    }
}

} // namespace

void TReader::ReadRootComponent(TComponent* Root) {
    m_root = Root;
    m_loaded.clear();
    m_fixups.clear();
    try {
        // Set before the first name or value is assigned, so setters can tell loading from a later
        // change.
        Root->FComponentState += {csLoading, csReading};
        m_loaded.push_back(Root);
        if (!m_tree.name.empty()) AtLine(*this, m_tree.line, [&] { Root->SetName(m_tree.name); });
        ReadState(*Root, m_tree);
        for (const FormObject& child : m_tree.children)
            ReadComponent(child, Root);
        // Must follow the creation of the children: a property may name a component described
        // further down.
        ResolveFixups();
    } catch (...) {
        // Nothing stays half-read: the components keep what they got and leave the loading state.
        for (TComponent* c : m_loaded)
            c->FComponentState -= {csLoading, csReading};
        throw;
    }
    FinishLoading();
}

void TReader::ReadState(TComponent& component, const FormObject& node) {
    plush::ScopedValue<const FormObject*> current(m_current, &node);
    component.ReadState(*this);
}

void TReader::ReadProperties(TComponent& Instance) {
    // Null outside a ReadState: there is no node to take values from, so the call does nothing.
    if (!m_current) return;
    for (const auto& property : m_current->properties)
        ApplyProperty(Instance, property);
}

// Goes parent first: a component gets its parent, then its own values, and only then are its
// children created.
void TReader::ReadComponent(const FormObject& node, TComponent* parent) {
    TComponent* component = CreateComponent(node);
    m_parent = parent;
    AtLine(*this, node.line, [&] { component->SetParentComponent(parent); });
    ReadState(*component, node);
    for (const FormObject& child : node.children)
        ReadComponent(child, component);
    // Reading the children left m_parent at this component; Parent() must name the enclosing one
    // again.
    m_parent = parent;
}

TComponent* TReader::CreateComponent(const FormObject& node) {
    if (node.kind == FormObjectKind::Inherited) {
        // The ancestor made it; the description only changes its values.
        TComponent* existing = m_root->FindComponent(node.name);
        // Names are looked up in the root whatever the nesting, so one description has a single
        // flat set of names. The class written in the text is not consulted here.
        if (!existing)
            Fail(node.line, "inherited object '" + node.name + "' does not exist in " + m_root->ClassName());
        existing->FComponentState += {csLoading, csReading};
        m_loaded.push_back(existing);
        return existing;
    }
    TClass cls = GetClass(node.className);
    if (!cls) Fail(node.line, "unknown class '" + node.className + "'");
    if (!cls->CanCreateComponent())
        Fail(node.line, "class '" + node.className + "' is not a component class");
    // If the root's class has a field of this name, the new component must fit its type: for a
    // TButton field Button1, "Button1: TLabel" is refused. This is checked before anything is
    // created. Without such a field any component class passes.
    if (const TFieldInfo* field = m_root->ClassType().FindField(node.name);
        field && !cls->InheritsFrom(field->FieldClass()))
        Fail(node.line, "field '" + node.name + "' of " + m_root->ClassName() + " is a " +
                            field->FieldClass()->Name() + ", not a " + cls->Name());
    if (m_root->FindComponent(node.name))
        Fail(node.line, "a component named '" + node.name + "' already exists");
    TComponent* component = nullptr;
    AtLine(*this, node.line, [&] { component = cls->CreateComponent(m_root); });
    component->FComponentState += {csLoading, csReading};
    if (node.kind == FormObjectKind::Inline) component->FComponentState.Include(csInline);
    // Listed before SetName, which may throw, so that the error path in ReadRootComponent also
    // clears this component's loading flags.
    m_loaded.push_back(component);
    AtLine(*this, node.line, [&] { component->SetName(node.name); });
    return component;
}

void TReader::ResolveFixups() {
    for (const Fixup& f : m_fixups) {
        // The root is compared separately, as FindComponent searches the components it owns and
        // not the root itself.
        TComponent* target = SameText(f.name, m_root->Name()) ? m_root : m_root->FindComponent(f.name);
        if (!target) Fail(f.line, "unresolved reference '" + f.name + "'");
        // SetComponent receives a plain TComponent pointer, so the class has to be checked before
        // it is stored.
        if (!target->InheritsFrom(f.prop->RefClass()))
            BadValue(f.line, *f.instance, *f.prop,
                     "'" + f.name + "' is a " + target->ClassName() + ", not a " +
                         f.prop->RefClass()->Name());
        AtLine(*this, f.line, [&] { f.prop->SetComponent(*f.instance, target); });
    }
    m_fixups.clear();
}

void TReader::FinishLoading() {
    // A pass of its own, so that no component in the list is still marked as reading when the
    // first Loaded runs. csLoading goes one by one, each after the component's own Loaded.
    for (TComponent* c : m_loaded)
        c->FComponentState.Exclude(csReading);
    // A copy, so the loop does not depend on m_loaded staying unchanged while Loaded overrides
    // run.
    const std::vector<TComponent*> loaded = m_loaded;
    for (TComponent* c : loaded) {
        c->Loaded();
        c->FComponentState.Exclude(csLoading);
    }
}

void ReadFormText(TComponent* Root, std::string_view Text, const std::string& FileName) {
    // The whole text is parsed before Root is touched, so a syntax error leaves Root as it was.
    // The tree is declared ahead of the reader that refers to it.
    const FormObject tree = plush::vcl::ParseForm(Text, FileName);
    TReader reader(tree, FileName);
    reader.ReadRootComponent(Root);
}

void ReadFormFile(TComponent* Root, const std::string& Path) {
    constexpr std::streamoff kMaxFileBytes = 64ll << 20;
    std::error_code error;
    // Some platforms let a folder be opened as a stream, hence the test. With the error_code form
    // a missing path does not throw but gives false and is reported by the open below.
    if (std::filesystem::is_directory(Path, error))
        throw EReadError(Path + ": is a folder, not a form description");
    // Binary mode keeps the size measured below equal to the number of bytes read, without
    // line-end translation.
    std::ifstream in(Path, std::ios::binary);
    if (!in) throw EReadError(Path + ": cannot open the form description");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure; this and the size limit are tested before the buffer is
    // allocated.
    if (size < 0) throw EReadError(Path + ": cannot read the form description");
    if (size > kMaxFileBytes) throw EReadError(Path + ": form description larger than 64 MiB");
    in.seekg(0);
    std::string text(static_cast<size_t>(size), '\0');
    // A read that comes up short sets the fail state, so a truncated text does not reach the
    // parser.
    if (!in.read(text.data(), size)) throw EReadError(Path + ": cannot read the form description");
    ReadFormText(Root, text, Path);
}
