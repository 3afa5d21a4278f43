// The parsed form description: objects with their property assignments and
// children, each value with the line it was read from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plush::vcl {

enum class FormValueKind {
    Integer,
    Float,
    String,
    Identifier, // True/False, enumeration values, identifier-valued integers, component names
    Set,        // [a, b]
    List,       // ( v v ... )
    Collection, // < item ... end ... >
    Binary,     // { hex }
};

struct FormProperty;

struct FormCollectionItem {
    int line = 0;
    std::vector<FormProperty> properties;
};

struct FormValue {
    FormValueKind kind = FormValueKind::Integer;
    int line = 0;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;               // String, Identifier
    std::vector<std::string> names; // Set
    std::vector<FormValue> items;   // List
    std::vector<FormCollectionItem> collection;
    std::vector<std::uint8_t> bytes; // Binary
};

struct FormProperty {
    std::string path; // "Font.Name": dotted through held sub-objects
    int line = 0;
    FormValue value;
};

enum class FormObjectKind { Object, Inherited, Inline };

struct FormObject {
    FormObjectKind kind = FormObjectKind::Object;
    std::string name;
    std::string className;
    int line = 0;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;
};

const char* KindName(FormValueKind kind);

} // namespace plush::vcl
