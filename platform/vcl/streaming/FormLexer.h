// The tokens of the text form syntax: identifiers, numbers, strings (quoted parts and
// #nnn codes run together), binary data in braces, and single-character symbols.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plush::vcl {

enum class TokenKind { End, Identifier, Integer, Float, String, Binary, Symbol };

struct Token {
    TokenKind kind = TokenKind::End;
    int line = 1;
    std::string text; // Identifier and String (decoded), Symbol (the character)
    std::int64_t integer = 0;
    double real = 0;
    std::vector<std::uint8_t> bytes;
};

class FormLexer {
  public:
    static constexpr size_t kMaxStringBytes = 16u << 20;
    static constexpr size_t kMaxBinaryBytes = 64u << 20;

    FormLexer(std::string_view text, std::string fileName);
    Token Next(); // raises EReadError naming the file and line
    [[noreturn]] void Fail(int line, const std::string& what) const;

  private:
    void SkipBlanks();
    Token ReadIdentifier();
    Token ReadNumber();
    Token ReadHexNumber();
    Token ReadString();
    Token ReadBinary();
    void ReadQuoted(std::string& out);
    void ReadCharCode(std::string& out);
    std::uint32_t ReadCode();
    Token Make(TokenKind kind) const;

    std::string_view m_text;
    std::string m_file;
    size_t m_pos = 0;
    int m_line = 1;
};

} // namespace plush::vcl
