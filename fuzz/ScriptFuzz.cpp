// Input scripts as bytes: parsed, and when they parse, replayed over the demo
// form on the headless screen. A bad script is refused with a ScriptError
// naming its line; a good one runs to its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzDemo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    plush::fuzz::RunScriptOverDemo(std::string_view(reinterpret_cast<const char*>(data), size),
                                   "fuzz.script");
    return 0;
}
