// The demo form on a fresh headless screen for fuzz targets: made from a
// description, shown, pumped until idle and destroyed, the window system reset
// between runs so that nothing one input leaves behind reaches the next.
#pragma once

#include <functional>
#include <string_view>

#include "app/Unit1.h"

namespace plush::fuzz {

// Reads `description` as the main form's and runs `withForm` on the shown form.
// Returns false when the description was refused (an error, as the program reports it).
bool WithDemoForm(std::string_view description, const std::function<void(TForm1&)>& withForm = {});

// Parses `text` as a script named `name` and, when it parses, replays it over the demo form;
// its pictures are taken as waits, which would otherwise fill the disk.
void RunScriptOverDemo(std::string_view text, const char* name);

// The demo's own stored description.
std::string_view DemoDescription();

} // namespace plush::fuzz
