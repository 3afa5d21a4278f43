// The recursive-descent parser of the text form syntax.
#include "platform/vcl/streaming/FormParser.h"

#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"

namespace plush::vcl {

// Recursive descent over form text with one token of lookahead: m_token holds the token not yet
// consumed, and a parse method starts on the first token of its construct and leaves m_token on
// the first one after it. Objects, lists and collections can contain further values, so they
// recurse and share one depth counter. A mismatch ends in Fail, which does not return, so code
// after a check may rely on what was checked. Names, set members and references stay plain text in
// the tree; TReader gives them meaning. KindName supplies the wording for the reader's type
// mismatch messages.
const char* KindName(FormValueKind kind) {
    switch (kind) {
    case FormValueKind::Integer:
        return "an integer";
    case FormValueKind::Float:
        return "a number";
    case FormValueKind::String:
        return "a string";
    case FormValueKind::Identifier:
        return "an identifier";
    case FormValueKind::Set:
        return "a set";
    case FormValueKind::List:
        return "a list";
    case FormValueKind::Collection:
        return "a collection";
    case FormValueKind::Binary:
        return "binary data";
    }
    return "a value";
}

// The first token is read here because Parse expects the lookahead to be filled; an error in that
// token is therefore raised by the constructor.
FormParser::FormParser(std::string_view text, std::string fileName) : m_lexer(text, std::move(fileName)) {
    Advance();
}

FormObject ParseForm(std::string_view text, const std::string& fileName) {
    return FormParser(text, fileName).Parse();
}

void FormParser::Advance() {
    m_token = m_lexer.Next();
}

// Keywords are plain identifier tokens, recognised only where a caller asks for them: in "Tag =
// end" the word end is taken as an identifier value.
bool FormParser::IsKeyword(std::string_view word) const {
    return m_token.kind == TokenKind::Identifier && SameText(m_token.text, word);
}

// The kind is tested first so that a string token whose text begins with '[' is not taken for a
// bracket.
bool FormParser::IsSymbol(char c) const {
    return m_token.kind == TokenKind::Symbol && m_token.text[0] == c;
}

// The line reported is that of the lookahead token, the one that did not fit, not that of the
// enclosing construct.
void FormParser::Fail(const std::string& what) const {
    m_lexer.Fail(m_token.line, what);
}

void FormParser::Expect(char c, const char* context) {
    if (!IsSymbol(c)) Fail(std::string("syntax error: expected '") + c + "' " + context);
    Advance();
}

// Counts before testing, so 64 open levels pass and the 65th fails. Each construct that recurses
// must pair this with Leave, or siblings would add up as if nested.
void FormParser::Enter() {
    if (++m_depth > kMaxDepth)
        Fail("syntax error: nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

FormObject FormParser::Parse() {
    FormObject root = ParseObject();
    // One root takes the whole text; a second object after its 'end' is an error, not a sibling.
    if (m_token.kind != TokenKind::End) Fail("syntax error: text after the last 'end'");
    return root;
}

FormObject FormParser::ParseObject() {
    FormObject object;
    object.line = m_token.line;
    if (IsKeyword("object"))
        object.kind = FormObjectKind::Object;
    else if (IsKeyword("inherited"))
        object.kind = FormObjectKind::Inherited;
    else if (IsKeyword("inline"))
        object.kind = FormObjectKind::Inline;
    else
        Fail("syntax error: expected 'object', 'inherited' or 'inline'");
    // Counts objects over the whole text and is not lowered at 'end', so it limits the size of the
    // tree where Enter limits only its depth.
    if (++m_objects > kMaxObjects)
        Fail("syntax error: more than " + std::to_string(kMaxObjects) + " objects");
    // Called while m_token is still the keyword, so exceeding the limit is reported on the line
    // where the object begins.
    Enter();
    Advance();
    ParseHeader(object);
    // Properties and child objects may be mixed in the text but go to separate lists: order is
    // kept within each list, not between them. The words that open an object are tested first, so
    // a property path cannot begin with one of them.
    while (!IsKeyword("end")) {
        if (m_token.kind == TokenKind::End)
            Fail("syntax error: expected 'end' of object '" + object.name + "'");
        if (IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline"))
            object.children.push_back(ParseObject());
        else
            object.properties.push_back(ParseProperty());
    }
    Advance();
    Leave();
    return object;
}

// "Name: TClass", or just "TClass" for an unnamed object; an "[index]" suffix is accepted.
void FormParser::ParseHeader(FormObject& object) {
    if (m_token.kind != TokenKind::Identifier) Fail("syntax error: expected an object name");
    // Whether this is a name or a class shows only at the next token: "Button1: TButton" gives
    // name Button1 and class TButton, while "TButton" alone gives that class and an empty name.
    std::string first = m_token.text;
    Advance();
    if (IsSymbol(':')) {
        Advance();
        if (m_token.kind != TokenKind::Identifier) Fail("syntax error: expected a class name after ':'");
        object.name = std::move(first);
        object.className = m_token.text;
        Advance();
    } else {
        object.className = std::move(first);
    }
    // The index is checked for form and then dropped; it does not affect the object's place in the
    // tree.
    if (IsSymbol('[')) {
        Advance();
        if (m_token.kind != TokenKind::Integer) Fail("syntax error: expected an index in '[ ]'");
        Advance();
        Expect(']', "after the index");
    }
}

// Dots arrive as separate symbol tokens, so the parts are joined again here: Font, '.', Name
// becomes "Font.Name". It serves property paths and identifier values alike; context only words
// the error for a missing first part.
std::string FormParser::ParseDottedName(const char* context) {
    if (m_token.kind != TokenKind::Identifier) Fail(std::string("syntax error: expected ") + context);
    std::string name = m_token.text;
    Advance();
    while (IsSymbol('.')) {
        Advance();
        if (m_token.kind != TokenKind::Identifier) Fail("syntax error: expected a name after '.'");
        name += "." + m_token.text;
        Advance();
    }
    return name;
}

FormProperty FormParser::ParseProperty() {
    FormProperty p;
    // Taken before the path is consumed. The value keeps a line of its own, which differs when it
    // begins further down.
    p.line = m_token.line;
    p.path = ParseDottedName("a property name or 'end'");
    Expect('=', "after the property name");
    p.value = ParseValue();
    return p;
}

FormValue FormParser::ParseValue() {
    // Kept aside because the value may span many lines, and the assignments to v below replace the
    // whole object, its line included.
    const int line = m_token.line;
    FormValue v;
    switch (m_token.kind) {
    case TokenKind::Integer:
    case TokenKind::Float:
        v = ParseNumber(false);
        break;
    case TokenKind::String:
        v = ParseString();
        break;
    case TokenKind::Identifier:
        v.kind = FormValueKind::Identifier;
        v.text = ParseDottedName("a value");
        break;
    case TokenKind::Binary:
        v.kind = FormValueKind::Binary;
        // Moved out before Advance replaces the token.
        v.bytes = std::move(m_token.bytes);
        Advance();
        break;
    case TokenKind::Symbol:
        // A sign is a token of its own: -5 arrives as '-' and then 5. A '+' here starts a number,
        // whereas the one ParseString looks for joins two strings.
        if (IsSymbol('-') || IsSymbol('+')) {
            const bool negative = IsSymbol('-');
            Advance();
            if (m_token.kind != TokenKind::Integer && m_token.kind != TokenKind::Float)
                Fail("syntax error: expected a number after the sign");
            v = ParseNumber(negative);
        } else if (IsSymbol('[')) {
            v = ParseSet();
        } else if (IsSymbol('(')) {
            v = ParseList();
        } else if (IsSymbol('<')) {
            v = ParseCollection();
        } else {
            Fail("syntax error: expected a value");
        }
        break;
    case TokenKind::End:
        Fail("syntax error: expected a value before the end of the file");
    }
    v.line = line;
    return v;
}

FormValue FormParser::ParseNumber(bool negative) {
    FormValue v;
    if (m_token.kind == TokenKind::Float) {
        v.kind = FormValueKind::Float;
        v.real = negative ? -m_token.real : m_token.real;
    } else {
        v.kind = FormValueKind::Integer;
        // Unsigned, so that 2^63, the size of the lowest 64-bit integer, can be held as a
        // magnitude.
        const auto magnitude = static_cast<std::uint64_t>(m_token.integer);
        // Decimal text may reach 2^63 only as a negative value; hexadecimal text is a bit pattern.
        if (!negative && !m_token.text.empty() && magnitude > 0x7FFFFFFFFFFFFFFFull)
            Fail("bad value: integer out of range");
        // Subtracting from zero in unsigned arithmetic wraps instead of overflowing: magnitude
        // 0x8000000000000000 yields the same bits, which is the lowest int64 value, and 5 yields
        // the bit pattern of -5.
        v.integer = negative ? static_cast<std::int64_t>(0 - magnitude) : m_token.integer;
    }
    Advance();
    return v;
}

FormValue FormParser::ParseString() {
    FormValue v;
    v.kind = FormValueKind::String;
    v.text = std::move(m_token.text);
    Advance();
    // Long strings are written in pieces: 'abc' + 'def' becomes abcdef.
    while (IsSymbol('+')) {
        Advance();
        if (m_token.kind != TokenKind::String) Fail("syntax error: expected a string after '+'");
        v.text += m_token.text;
        // Tested after each join, so the limit holds for the joined string and not just for one
        // piece.
        if (v.text.size() > FormLexer::kMaxStringBytes) Fail("bad value: string longer than 16 MiB");
        Advance();
    }
    return v;
}

// Set members are bare identifiers and cannot nest, so no Enter is needed. "[]" gives an empty
// set; repeated names are kept as written.
FormValue FormParser::ParseSet() {
    FormValue v;
    v.kind = FormValueKind::Set;
    Advance();
    while (!IsSymbol(']')) {
        if (m_token.kind != TokenKind::Identifier) Fail("syntax error: expected a set member or ']'");
        v.names.push_back(m_token.text);
        Advance();
        if (IsSymbol(',')) {
            Advance();
            // Without this test the loop would simply end at the bracket and accept "[a,]".
            if (IsSymbol(']')) Fail("syntax error: expected a set member after ','");
        } else if (!IsSymbol(']')) {
            Fail("syntax error: expected ',' or ']' in a set");
        }
    }
    Advance();
    return v;
}

// Items are full values and may be lists again, hence Enter and Leave.
FormValue FormParser::ParseList() {
    FormValue v;
    v.kind = FormValueKind::List;
    Enter();
    Advance();
    while (!IsSymbol(')')) {
        if (m_token.kind == TokenKind::End) Fail("syntax error: expected ')' to close the list");
        v.items.push_back(ParseValue());
        // The comma is optional, so ('a' 'b') and ('a', 'b') give the same two items, and one
        // trailing comma is allowed.
        if (IsSymbol(',')) Advance();
    }
    Advance();
    Leave();
    return v;
}

FormValue FormParser::ParseCollection() {
    FormValue v;
    v.kind = FormValueKind::Collection;
    Enter();
    Advance();
    while (!IsSymbol('>')) {
        if (!IsKeyword("item")) Fail("syntax error: expected 'item' or '>' in a collection");
        FormCollectionItem item;
        item.line = m_token.line;
        Advance();
        if (IsSymbol('[')) { // an item may carry its index: item [2]
            Advance();
            // The index is read and dropped: an item's position is its order in the text.
            if (m_token.kind != TokenKind::Integer) Fail("syntax error: expected an index in '[ ]'");
            Advance();
            Expect(']', "after the item index");
        }
        // Only properties are allowed in an item. They may hold collections themselves, which come
        // back here through ParseProperty and ParseValue and count towards the nesting depth.
        while (!IsKeyword("end")) {
            if (m_token.kind == TokenKind::End) Fail("syntax error: expected 'end' of the collection item");
            item.properties.push_back(ParseProperty());
        }
        Advance();
        v.collection.push_back(std::move(item));
    }
    Advance();
    Leave();
    return v;
}

} // namespace plush::vcl
