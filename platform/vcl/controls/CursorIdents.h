// The names of the stock cursors (crDefault, crDrag, crHandPoint …), for cursor
// properties stored by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

bool CursorToIdent(std::int64_t Cursor, std::string& Ident);
bool IdentToCursor(std::string_view Ident, std::int64_t& Cursor);
// Registers the names under "TCursor" for the form reader and writer, once.
void RegisterCursorIdents();
