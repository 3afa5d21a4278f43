// One cache state for every size of a curve: a pass over a buffer larger than the last-level
// cache (and than what filling the longest list writes), run untimed before the measured step,
// so that a short list and a long one start from the same caches and their ratio shows only
// what grows with the row count. A pass smaller than the cache leaves part of a short list's
// working set in it, and the short list looks faster than the long one for that alone.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace plush::bench {

// A quarter more than the last-level cache the system reports; 128 MiB where it reports none.
inline std::size_t EvictionBytes() {
    const long reported = sysconf(_SC_LEVEL3_CACHE_SIZE);
    const std::size_t cache = reported > 0 ? static_cast<std::size_t>(reported) : 0;
    return std::max<std::size_t>(std::size_t{128} << 20, cache + cache / 4);
}

// Reads and writes every cache line of the buffer; its pages stay mapped between passes, so a
// pass faults no memory in after the first.
inline void EvictCaches() {
    static const std::size_t bytes = EvictionBytes();
    static const std::unique_ptr<std::uint64_t[]> buffer(new std::uint64_t[bytes / 8]());
    volatile std::uint64_t* words = buffer.get();
    for (std::size_t i = 0; i < bytes / 8; i += 8)
        words[i] = words[i] + 1;
}

} // namespace plush::bench
