// Where tests write files a person may want to look at (screenshots, dumps).
#pragma once

#include <string>

namespace plush::test {

// A path under the build tree's test-out folder (or the system temp folder when run by hand).
std::string OutputPath(const std::string& name);

} // namespace plush::test
