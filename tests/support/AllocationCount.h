// Counting every heap allocation of a test program: a test that links this reads the count
// around a call to show the call allocates nothing.
#pragma once

namespace plush::test {

// Allocations made so far by operator new in any of its forms.
long AllocationsSoFar();

} // namespace plush::test
