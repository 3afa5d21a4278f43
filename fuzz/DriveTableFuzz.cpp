// Drive tables as bytes, as --drives takes them: a table that does not read raises
// DriveTableError; one that reads is put in place of the machine's drives, named, and
// shown by the demo's drive combo, whose list is opened, walked and closed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "fuzz/FuzzDemo.h"
#include "platform/display/Script.h"
#include "platform/shell/Drives.h"
#include "platform/user/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    std::vector<plush::shell::Drive> drives;
    try {
        drives = plush::shell::ParseDriveTable(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const plush::shell::DriveTableError&) {
        return 0;
    }
    std::set<char> letters;
    for (const plush::shell::Drive& d : drives) {
        if (d.letter < 'a' || d.letter > 'z' || !letters.insert(d.letter).second) std::abort();
        if (plush::shell::DisplayName(d).empty() || !plush::shell::TypeName(d.kind)) std::abort();
    }
    plush::shell::SetDriveTable(drives);
    // The drive combo: opened with the pointer, walked with the keys, the small icons switched.
    static const auto actions =
        plush::display::ParseScript("click 270 70\nkey End\nkey Up\nkey Return\n"
                                    "click 40 70\nkey Alt+Down\nkey Home\nkey Escape\n",
                                    "drives.script");
    plush::fuzz::WithDemoForm(plush::fuzz::DemoDescription(), [&](TForm1& form) {
        try {
            plush::user::RunScript(actions, form.Handle(), "drives.script");
        } catch (const plush::display::ScriptError&) {
        }
    });
    plush::shell::UseMachineDrives();
    return 0;
}
