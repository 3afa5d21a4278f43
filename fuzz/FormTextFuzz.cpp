// Form descriptions as bytes: read as the main form's, shown and destroyed.
// Any input either makes the form or is refused with the class library's error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzDemo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1; // beyond a form's size; bounded by the reader itself elsewhere
    plush::fuzz::WithDemoForm(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
