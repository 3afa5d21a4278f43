// TWriter: writes a component tree in the text form syntax, storing only values
// that differ from their declared defaults, so that reading the text gives them back.
#pragma once

#include <string>
#include <vector>

class TObject;
class TComponent;
class TCollection;
class TStrings;
struct TPropInfo;

class TWriter {
  public:
    explicit TWriter(TComponent* Root) : m_root(Root) {}
    std::string WriteRootComponent();

  private:
    static constexpr int kMaxDepth = 32;

    void WriteComponent(TComponent* component, int indent);
    std::vector<TComponent*> ChildrenOf(TComponent* parent);
    void WriteProperties(TObject& instance, const std::string& prefix, int indent, int depth);
    void WriteProperty(TObject& instance, const TPropInfo& prop, const std::string& name, int indent,
                       int depth);
    void WriteStrings(TStrings& list, const std::string& name, int indent);
    void WriteCollection(TCollection& collection, const std::string& name, int indent, int depth);
    void WriteBinary(const std::vector<unsigned char>& bytes, const std::string& name, int indent);
    std::string OrdinalText(TObject& instance, const TPropInfo& prop);
    std::string ReferenceText(TComponent* target);
    void Line(int indent, const std::string& text);

    TComponent* m_root;
    std::string m_out;
    std::vector<TComponent*> m_written;
};

std::string WriteFormText(TComponent* Root);
// A string in the form syntax: quoted runs, #nn for control characters.
std::string QuoteFormString(const std::string& s);
