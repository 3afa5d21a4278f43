// Script lines played in the colour dialog: a fixed start chooses "custom" in the demo's
// colour combo, which opens the dialog, and the input's lines (parsed as a script) go on
// inside its modal loop: clicks on its swatches, spectrum and lightness bar, typing into its
// fields, keys, waits. A bad script is refused with a ScriptError; when the input runs out
// the dialog is still open and the replay's end closes it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzDemo.h"
#include "platform/shell/Drives.h"

namespace {

// "Black", then "custom" again: choosing the custom entry anew opens the dialog (the list
// opens on "Black", so a wheel notch brings "custom", its first row, back in view).
constexpr std::string_view kOpenDialog =
    "click 157 109\nclick 76 151\nclick 157 109\nwheel 76 140 1\nclick 76 131\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    static const bool fixedDrives =
        (plush::shell::SetDriveTable(plush::shell::ParseDriveTable("c=System,d=Data")), true);
    (void)fixedDrives;
    std::string text(kOpenDialog);
    text.append(reinterpret_cast<const char*>(data), size);
    plush::fuzz::RunScriptOverDemo(text, "dialog.script");
    return 0;
}
