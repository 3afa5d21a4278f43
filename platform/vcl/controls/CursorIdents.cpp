// The stock cursors' names and numbers, as forms store them.
#include "platform/vcl/controls/CursorIdents.h"

#include <array>

#include "platform/vcl/core/IntegerIdents.h"
#include "platform/vcl/core/StrUtils.h"

namespace {

// Translates cursor numbers to names and back by scanning one fixed table from the top. Numbers
// must match exactly, while names match through SameText, which ignores case. RegisterCursorIdents
// hands both lookups to the integer-constant registry.
struct CursorName {
    std::int64_t value;
    const char* name;
};

// crSize is an older name of crSizeAll: it is read, and written as crSizeAll.
constexpr std::array<CursorName, 23> kCursors{{
    {0, "crDefault"},     {-1, "crNone"},     {-2, "crArrow"},    {-3, "crCross"},     {-4, "crIBeam"},
    {-6, "crSizeNESW"},   {-7, "crSizeNS"},   {-8, "crSizeNWSE"}, {-9, "crSizeWE"},    {-10, "crUpArrow"},
    {-11, "crHourGlass"}, {-12, "crDrag"},    {-13, "crNoDrop"},  {-14, "crHSplit"},   {-15, "crVSplit"},
    {-16, "crMultiDrag"}, {-17, "crSQLWait"}, {-18, "crNo"},      {-19, "crAppStart"}, {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"}, {-22, "crSize"},
}};

} // namespace

bool CursorToIdent(std::int64_t Cursor, std::string& Ident) {
    // The first match wins, so crSizeAll must stay ahead of crSize: -22 stops at crSizeAll. A
    // number with no entry, such as -5, returns false and leaves Ident untouched.
    for (const CursorName& c : kCursors)
        if (c.value == Cursor) {
            Ident = c.name;
            return true;
        }
    return false;
}

bool IdentToCursor(std::string_view Ident, std::int64_t& Cursor) {
    for (const CursorName& c : kCursors)
        if (SameText(c.name, Ident)) {
            Cursor = c.value;
            return true;
        }
    return false;
}

void RegisterCursorIdents() {
    // The static's initialiser runs on the first call only, so later calls register nothing.
    static const bool registered = [] {
        RegisterIntegerConsts("TCursor", IdentToCursor, CursorToIdent);
        return true;
    }();
    (void)registered;
}
