// TReader: builds a component tree from a parsed form description. Phases: construct
// and assign (each component's values inside its ReadState), resolve the references
// between components, then Loaded on every component in reading order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/streaming/FormTree.h"

class TObject;
class TComponent;
class TCollection;
class TStrings;
struct TPropInfo;

class TReader {
  public:
    TReader(const plush::vcl::FormObject& Tree, std::string FileName);
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    // Reads the whole description into Root: Root's own values, then every child object,
    // created through the class registry with Root as owner and the enclosing object as
    // parent. Errors raise EReadError "FILE:LINE: what was wrong".
    void ReadRootComponent(TComponent* Root);

    // Assigns the values stored for Instance; TComponent::ReadState calls it, and an
    // override brackets it with what must hold while the values are read.
    void ReadProperties(TComponent& Instance);

    TComponent* Root() const { return m_root; }
    TComponent* Parent() const { return m_parent; } // the enclosing component of the one being read
    const std::string& FileName() const { return m_file; }

  private:
    struct Fixup {
        TObject* instance;
        const TPropInfo* prop;
        std::string name;
        int line;
        std::vector<TObject*> anchors; // collection items the instance lives in
    };

    void ReadComponent(const plush::vcl::FormObject& node, TComponent* parent);
    TComponent* CreateComponent(const plush::vcl::FormObject& node);
    void ReadState(TComponent& component, const plush::vcl::FormObject& node);
    void ApplyProperty(TObject& instance, const plush::vcl::FormProperty& property);
    void ApplyValue(TObject& instance, const TPropInfo& prop, const plush::vcl::FormValue& value);
    void ApplyOrdinal(TObject& instance, const TPropInfo& prop, const plush::vcl::FormValue& value);
    void ApplyEvent(TObject& instance, const TPropInfo& prop, const plush::vcl::FormValue& value);
    void ReadStrings(TStrings& list, const TPropInfo* prop, TObject& owner,
                     const plush::vcl::FormValue& value);
    void ReadCollection(TCollection& collection, const plush::vcl::FormValue& value);
    void ResolveFixups();
    void FinishLoading();

    [[noreturn]] void Fail(int line, const std::string& what) const;
    [[noreturn]] void BadValue(int line, TObject& instance, const TPropInfo& prop,
                               const std::string& why) const;

    const plush::vcl::FormObject& m_tree;
    std::string m_file;
    TComponent* m_root = nullptr;
    TComponent* m_parent = nullptr;
    const plush::vcl::FormObject* m_current = nullptr;
    std::vector<TComponent*> m_loaded;
    std::vector<Fixup> m_fixups;
    std::vector<TObject*> m_anchors;
};

// Parses Text (named FileName in errors) and reads it into Root.
void ReadFormText(TComponent* Root, std::string_view Text, const std::string& FileName);
// Reads a description file; a file that cannot be read raises EReadError naming it.
void ReadFormFile(TComponent* Root, const std::string& Path);
