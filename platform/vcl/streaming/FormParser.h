// FormParser: the text form syntax to a tree of objects and property assignments.
// Errors raise EReadError "FILE:LINE: what was wrong"; nesting, string and binary
// sizes are bounded so hostile input ends in an error, not in exhaustion.
#pragma once

#include <string>
#include <string_view>

#include "platform/vcl/streaming/FormLexer.h"
#include "platform/vcl/streaming/FormTree.h"

namespace plush::vcl {

class FormParser {
  public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxObjects = 100000;

    FormParser(std::string_view text, std::string fileName);
    FormObject Parse(); // exactly one root object

  private:
    void Advance();
    bool IsKeyword(std::string_view word) const;
    bool IsSymbol(char c) const;
    void Expect(char c, const char* context);
    [[noreturn]] void Fail(const std::string& what) const;
    void Enter();
    void Leave() { --m_depth; }

    FormObject ParseObject();
    void ParseHeader(FormObject& object);
    FormProperty ParseProperty();
    FormValue ParseValue();
    FormValue ParseNumber(bool negative);
    FormValue ParseString();
    FormValue ParseSet();
    FormValue ParseList();
    FormValue ParseCollection();
    std::string ParseDottedName(const char* context);

    FormLexer m_lexer;
    Token m_token;
    int m_depth = 0;
    size_t m_objects = 0;
};

// Parses a whole description (convenience over FormParser).
FormObject ParseForm(std::string_view text, const std::string& fileName);

} // namespace plush::vcl
