// libX11 parses the locale's whole compose table (the dead keys and Multi_key sequences) each
// time an input method opens, tens of millions of instructions at every start. It keeps a
// compiled copy of the table in the folder XCOMPOSECACHE names and maps that copy in place of
// parsing, writing it itself the first time; composed input is the same either way.
#pragma once

#include <string>

namespace plush::display {

// The folder for libX11's compiled compose table: `plush/compose` under $XDG_CACHE_HOME, or
// under $HOME/.cache when that is unset or not an absolute path; empty when neither is known.
std::string ComposeCacheFolder(const char* xdgCacheHome, const char* home);

// Before the display opens: unless the user named a folder already, makes the folder (mode
// 0700, as libX11 requires of a folder it writes) and points XCOMPOSECACHE at it. libX11 uses
// it for any user but root (root's only cache is the system's, which it does not write).
// Returns the folder set, or empty when the variable was left as it was.
std::string PrepareComposeCache();

} // namespace plush::display
