#include "tests/support/MemoryLimit.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TestOutput.h"

namespace plush::test {

std::size_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

LimitedRun RunWithAddressSpaceLimit(std::size_t limitBytes, const std::function<int()>& body) {
    const std::string errFile = ScratchPath("limited-run-stderr-" + std::to_string(getpid()) + ".txt");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(98);
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = limitBytes;
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(97);
        int code = 99;
        try {
            code = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "escaped: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "escaped: a value of another kind\n");
        }
        std::fflush(nullptr);
        _exit(code);
    }
    LimitedRun run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return run;
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    std::stringstream s;
    s << std::ifstream(errFile).rdbuf();
    run.err = s.str();
    std::remove(errFile.c_str());
    return run;
}

} // namespace plush::test
