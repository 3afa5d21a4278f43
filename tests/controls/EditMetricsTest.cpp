// Re-measuring an edit's text after a change gives the positions a fresh
// measure gives, whatever the change: typing at the end, inserting and deleting
// in the middle, multi-byte and broken UTF-8 at the edges of the change, a new mask.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/edit/EditMetrics.h"

namespace plush::controls {
namespace {

// Checks that an EditMetrics that has already measured one text answers for the next exactly as a
// new object would. ExpectSameAsFresh compares the width, the x of each byte position and the
// lookups from x back to a position. One test feeds it pairs of texts and masks, the other the
// result of a long run of edits.
void ExpectSameAsFresh(const EditMetrics& changed, const std::string& text, const std::string& mask,
                       const char* name) {
    EditMetrics fresh;
    fresh.Measure(nullptr, text, mask);
    ASSERT_EQ(changed.TextWidth(), fresh.TextWidth()) << name;
    // This loop goes one byte past the end and the next one two pixels past both sides, so
    // out-of-range answers must agree too.
    for (std::size_t pos = 0; pos <= text.size() + 1; ++pos)
        ASSERT_EQ(changed.XOf(pos), fresh.XOf(pos)) << name << " at byte " << pos;
    for (int x = -2; x <= fresh.TextWidth() + 2; ++x) {
        ASSERT_EQ(changed.LastAtOrBefore(x), fresh.LastAtOrBefore(x)) << name << " at x " << x;
        ASSERT_EQ(changed.FirstAtOrAfter(x), fresh.FirstAtOrAfter(x)) << name << " at x " << x;
    }
}

TEST(EditMetrics, ChangedTextMeasuresAsAFreshMeasure) {
    const struct {
        const char* name;
        std::string before, after, maskBefore, maskAfter;
    } cases[] = {
        {"typed at the end", "Item", "Item 6", "", ""},
        {"first text", "", "Wide text", "", ""},
        {"cleared", "Wide text", "", "", ""},
        {"inserted in the middle", "Item 6", "Item WW6", "", ""},
        {"deleted in the middle", "Long-long item 3", "Long item 3", "", ""},
        {"replaced whole", "abc", "xyz", "", ""},
        {"same text", "Same", "Same", "", ""},
        {"repeated letters grow", "aaaa", "aaaaaa", "", ""},
        {"repeated letters shrink", "aaaaaa", "aa", "", ""},
        {"two-byte letter changed in its second byte", "caf\xC3\xA9!", "caf\xC3\xA8!", "", ""},
        {"three-byte letter after a shared lead byte", "x\xE2\x82\xAC", "x\xE2\x82\xAB", "", ""},
        {"letter inserted before a multi-byte one", "\xC3\xA9t\xC3\xA9", "\xC3\xA9tt\xC3\xA9", "", ""},
        {"broken sequence completed", "ab\xC3", "ab\xC3\xA9", "", ""},
        {"broken sequence cut", "ab\xC3\xA9z", "ab\xC3z", "", ""},
        {"password mask put on", "secret", "secret", "", "*"},
        {"password text typed", "sec", "secret", "\xE2\x97\x8F", "\xE2\x97\x8F"},
    };
    for (const auto& c : cases) {
        EditMetrics m;
        m.Measure(nullptr, c.before, c.maskBefore);
        // The second call on the same object is the one under test. Between C3 A9 and C3 A8 the
        // first byte is equal but the letter is not, so any reuse has to stop at a letter's start.
        m.Measure(nullptr, c.after, c.maskAfter);
        ExpectSameAsFresh(m, c.after, c.maskAfter, c.name);
    }
}

TEST(EditMetrics, TypingALongTextKeyByKeyEndsAsAFreshMeasure) {
    EditMetrics m;
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        // One letter in seven goes into the middle, the others at the end. Every 50th round also
        // removes two, which leaves 3000 - 60 * 2 = 2880 bytes.
        text.insert(i % 7 == 3 ? text.size() / 2 : text.size(), 1, static_cast<char>('a' + i % 26));
        if (i % 50 == 49) text.erase(text.size() / 3, 2);
        m.Measure(nullptr, text, "");
    }
    ExpectSameAsFresh(m, text, "", "typed");
}

} // namespace
} // namespace plush::controls
