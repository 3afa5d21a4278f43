// The window manager's side of the clipboard, for its own reset.
#pragma once

namespace plush::user {

// Closes the clipboard, whoever had it open.

} // namespace plush::user
