// TScopedInclude: a set member included for a scope, excluded when it ends, a raise included.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/vcl/core/Set.h"

namespace {

enum class EFlag { First, Second };

TEST(ScopedInclude, ExcludesOnlyItsMemberAlsoWhenTheScopeRaises) {
    TSet<EFlag> set;
    set.Include(EFlag::Second);
    try {
        TScopedInclude including(set, EFlag::First);
        EXPECT_TRUE(set.Contains(EFlag::First));
        throw std::runtime_error("reading failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(set.Contains(EFlag::First));
    EXPECT_TRUE(set.Contains(EFlag::Second)) << "what was in the set before stays";
}

} // namespace
