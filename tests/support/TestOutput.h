// Where tests write files a person may want to look at (screenshots, dumps).
#pragma once

#include <string>

namespace plush::test {

// A path under the build tree's test-out folder (or the system temp folder when run by hand).
std::string OutputPath(const std::string& name);

// A path for a file a test writes and reads back: in a folder of this process's own, since
// the test runner runs the cases of one fixture in parallel processes.
std::string ScratchPath(const std::string& name);

} // namespace plush::test
