// Input scripts as bytes: parsed, and when they parse, replayed over the demo
// form on the headless screen. A bad script is refused with a ScriptError
// naming its line; a good one runs to its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzDemo.h"
#include "platform/display/Script.h"
#include "platform/user/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    std::vector<plush::display::ScriptAction> actions;
    try {
        actions = plush::display::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size),
                                              "fuzz.script");
    } catch (const plush::display::ScriptError&) {
        return 0;
    }
    for (auto& a : actions) // pictures are not the point here, and would fill the disk
        if (a.kind == plush::display::ScriptActionKind::Shot ||
            a.kind == plush::display::ScriptActionKind::ClientShot)
            a.kind = plush::display::ScriptActionKind::Wait;
    plush::fuzz::WithDemoForm(plush::fuzz::DemoDescription(), [&](TForm1& form) {
        try {
            plush::user::RunScript(actions, form.Handle(), "fuzz.script");
        } catch (const plush::display::ScriptError&) {
        }
    });
    return 0;
}
