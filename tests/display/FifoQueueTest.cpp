// The event and message queue: first in, first out across its block starting over and
// moving down, with removal from anywhere.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/FifoQueue.h"

namespace plush::display {
namespace {

std::vector<int> Contents(const FifoQueue<int>& q) {
    return {q.begin(), q.end()};
}

TEST(FifoQueue, KeepsOrderWhileItsBlockStartsOverAndMovesDown) {
    FifoQueue<int> q;
    int next = 0, expected = 0;
    // Fill and drain in turn, then let it run long without draining, so both the start-over
    // and the move-down happen with items waiting.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5; ++i)
            q.push_back(next++);
        while (!q.empty()) {
            ASSERT_EQ(q.front(), expected++);
            q.pop_front();
        }
    }
    for (int i = 0; i < 300; ++i) {
        q.push_back(next++);
        q.push_back(next++);
        ASSERT_EQ(q.front(), expected++);
        q.pop_front();
        ASSERT_EQ(q.size(), static_cast<std::size_t>(next - expected));
        ASSERT_EQ(q.back(), next - 1);
    }
    for (int v : Contents(q))
        ASSERT_EQ(v, expected++);
}

TEST(FifoQueue, RemovesFromAnywhere) {
    struct Case {
        const char* name;
        int popped; // items taken from the front first, so the head is not at the block's start
        int erasedAt;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"the front", 0, 0, {1, 2, 3, 4}}, {"the middle", 0, 2, {0, 1, 3, 4}},
        {"the back", 0, 4, {0, 1, 2, 3}},  {"the middle after pops", 2, 1, {2, 4}},
        {"the last one left", 4, 0, {}},
    };
    for (const Case& c : cases) {
        FifoQueue<int> q;
        for (int i = 0; i < 5; ++i)
            q.push_back(i);
        for (int i = 0; i < c.popped; ++i)
            q.pop_front();
        q.erase(q.begin() + c.erasedAt);
        EXPECT_EQ(Contents(q), c.left) << c.name;
        EXPECT_EQ(q.empty(), c.left.empty()) << c.name;
    }
    FifoQueue<int> q;
    for (int i = 0; i < 10; ++i)
        q.push_back(i);
    q.pop_front();
    q.EraseIf([](int v) { return v % 3 == 0; });
    EXPECT_EQ(Contents(q), (std::vector<int>{1, 2, 4, 5, 7, 8}));
    q.EraseIf([](int) { return true; });
    EXPECT_TRUE(q.empty());
    q.push_back(42);
    EXPECT_EQ(Contents(q), (std::vector<int>{42}));
}

} // namespace
} // namespace plush::display
