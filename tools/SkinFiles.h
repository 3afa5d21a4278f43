// Every file the generator writes, with its path under resources/ and its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plush::tools {

struct GeneratedFile {
    std::string path; // relative to resources/
    std::vector<std::uint8_t> bytes;
};

std::vector<GeneratedFile> GenerateFiles();

} // namespace plush::tools
