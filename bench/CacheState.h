// One cache state for every size of a curve: a pass over a buffer larger than what filling the
// longest list writes, run untimed before the measured step, so that a short list and a long one
// start from the same caches and their ratio shows only what grows with the row count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plush::bench {

inline constexpr std::size_t kEvictionBytes = std::size_t{128} << 20;

// Reads and writes every cache line of the buffer; its pages stay mapped between passes, so a
// pass faults no memory in after the first.
inline void EvictCaches() {
    static const std::unique_ptr<std::uint64_t[]> buffer(new std::uint64_t[kEvictionBytes / 8]());
    volatile std::uint64_t* words = buffer.get();
    for (std::size_t i = 0; i < kEvictionBytes / 8; i += 8)
        words[i] = words[i] + 1;
}

} // namespace plush::bench
