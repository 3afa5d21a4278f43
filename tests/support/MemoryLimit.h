// Runs a piece of a test in a child process whose address space is limited, to see what
// happens when memory runs out. AddressSanitizer reserves terabytes of address space when
// a program starts, so under it such a limit stops the child before the test begins: tests
// that use this are compiled only where PLUSH_ADDRESS_SANITIZER is 0.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define PLUSH_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUSH_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef PLUSH_ADDRESS_SANITIZER
#define PLUSH_ADDRESS_SANITIZER 0
#endif

namespace plush::test {

struct LimitedRun {
    bool exited = false; // false: ended by a signal (a crash)
    int exitCode = -1;
    int signal = 0;
    std::string err; // what the child wrote on standard error
};

// Forks; the child lowers its soft address-space limit (RLIMIT_AS) to `limitBytes`, runs
// `body` with standard error going to a file, and ends with what `body` returns (99 when it
// throws). The parent waits and reports.
LimitedRun RunWithAddressSpaceLimit(std::size_t limitBytes, const std::function<int()>& body);

// The address space this process holds now, from /proc/self/statm.
std::size_t AddressSpaceInUse();

} // namespace plush::test
