// fontconfig's answers kept between runs: a start answers from the file, and anything that does
// not read, or no longer holds, is a miss that goes to fontconfig again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/text/FontMapper.h"
#include "platform/text/FontMatchStore.h"
#include "tests/support/TestOutput.h"

namespace plush::text {
namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

MatchAnswers SomeAnswers() {
    MatchAnswers answers;
    answers[{"DejaVu Sans", 400, false, 1}] = MappedFace{kDejaVu, 0, "DejaVu Sans"};
    answers[{"No Such Face", 700, true, 204}] = std::nullopt;
    return answers;
}

TEST(FontMatchStore, AnswersReadBackAsTheyWereWritten) {
    const std::string text = FormatMatchStore(SomeAnswers(), "stamp 1");
    const MatchAnswers read = ParseMatchStore(text, "stamp 1");
    ASSERT_EQ(read.size(), 2u);
    const auto& face = read.at({"DejaVu Sans", 400, false, 1});
    ASSERT_TRUE(face);
    EXPECT_EQ(face->path, kDejaVu);
    EXPECT_EQ(face->index, 0);
    EXPECT_EQ(face->family, "DejaVu Sans");
    EXPECT_FALSE(read.at({"No Such Face", 700, true, 204}));
}

// A file of another set-up, or one that does not read, answers nothing at all.
TEST(FontMatchStore, AnotherStampOrADamagedFileIsAMiss) {
    const std::string good = FormatMatchStore(SomeAnswers(), "stamp 1");
    // Damaged copies of a good file written under the stamp the cases are read with.
    const std::string fresh = FormatMatchStore(SomeAnswers(), "stamp 2");
    ASSERT_EQ(ParseMatchStore(fresh, "stamp 2").size(), 2u);
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = fresh;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string text;
    };
    for (const Case& c : {
             Case{"another stamp", good},
             Case{"empty", ""},
             Case{"no stamp", "plush-font-matches 1\n"},
             Case{"another header", "plush-font-matches 2\nstamp 2\n"},
             Case{"a weight that is no number", "plush-font-matches 1\nstamp 2\nX\tbold\t0\t1\t0\n"},
             Case{"a weight out of range", "plush-font-matches 1\nstamp 2\nX\t1000\t0\t1\t0\n"},
             Case{"a charset out of range", "plush-font-matches 1\nstamp 2\nX\t400\t0\t256\t0\n"},
             Case{"a flag that is not 0 or 1", "plush-font-matches 1\nstamp 2\nX\t400\t2\t1\t0\n"},
             Case{"too few fields", "plush-font-matches 1\nstamp 2\nX\t400\t0\n"},
             Case{"a face without its file", "plush-font-matches 1\nstamp 2\nX\t400\t0\t1\t1\n"},
             Case{"a relative file", replaced(kDejaVu, "DejaVuSans.ttf")},
             Case{"a negative index", replaced("\t0\tDejaVu Sans\t", "\t-1\tDejaVu Sans\t")},
             Case{"an index that is no number", replaced("\t0\tDejaVu Sans\t", "\tzero\tDejaVu Sans\t")},
             Case{"a field too many", replaced("\t204\t0\n", "\t204\t0\textra\n")},
             Case{"a carriage return, which is never written",
                  "plush-font-matches 1\nstamp 2\nX\r\t400\t0\t1\t0\n"},
         }) {
        EXPECT_TRUE(ParseMatchStore(c.text, "stamp 2").empty()) << c.name;
    }
}

// An answer whose font file changed (size or time) is left out; the others still count.
TEST(FontMatchStore, AnAnswerWhoseFileChangedIsAskedAgain) {
    const std::string font = test::ScratchPath("store-font.ttf");
    std::filesystem::copy_file(kDejaVu, font, std::filesystem::copy_options::overwrite_existing);
    MatchAnswers answers = SomeAnswers();
    answers[{"Copied", 400, false, 1}] = MappedFace{font, 0, "Copied"};
    const std::string text = FormatMatchStore(answers, "s");
    EXPECT_EQ(ParseMatchStore(text, "s").size(), 3u);
    std::ofstream(font, std::ios::app) << "x";
    const MatchAnswers read = ParseMatchStore(text, "s");
    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(read.count({"Copied", 400, false, 1}), 0u);
    std::filesystem::remove(font);
    EXPECT_EQ(ParseMatchStore(text, "s").size(), 2u);
    // A missing file has no stamp to match, not even one written as "-".
    EXPECT_EQ(
        ParseMatchStore("plush-font-matches 1\ns\nGone\t400\t0\t1\t1\t/no/such/font.ttf\t0\tGone\t-\n", "s")
            .size(),
        0u);
    // A face that cannot be kept in a line of the file is not written.
    MatchAnswers odd;
    odd[{"Two\tfields", 400, false, 1}] = std::nullopt;
    odd[{"Gone", 400, false, 1}] = MappedFace{"/no/such/font.ttf", 0, "Gone"};
    EXPECT_TRUE(ParseMatchStore(FormatMatchStore(odd, "s"), "s").empty());
}

// Every cut and every byte changed of a good file reads as some answers or none, never a crash,
// and never as an answer that was not written.
TEST(FontMatchStore, DamagedFilesNeverCrashNorInventAnswers) {
    const std::string good = FormatMatchStore(SomeAnswers(), "s");
    std::mt19937 random(28);
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        if (round < static_cast<int>(good.size())) {
            text.resize(static_cast<std::size_t>(round));
        } else {
            for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits)
                text[random() % text.size()] = static_cast<char>(random() % 256);
        }
        for (const auto& [key, face] : ParseMatchStore(text, "s")) {
            if (!face) continue;
            // A face read is the one written (its file's stamp checked), whatever the name says.
            EXPECT_EQ(face->path, kDejaVu) << round;
            EXPECT_EQ(face->index, 0) << round;
        }
    }
}

// Across "runs" (the file named again): the second asks fontconfig nothing; a damaged file
// sends the request to fontconfig again, with the same answer.
TEST(FontMatchStore, ARunAfterTheFirstAsksFontconfigNothing) {
    const std::string file = test::ScratchPath("store/font-matches");
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
    FontRequest request;
    request.face = "DejaVu Sans";
    request.weight = 700;
    request.height = -11;

    KeepFontMatchesIn(file);
    const std::size_t before = MatchedRequestCount();
    const std::optional<MappedFace> first = MatchInstalledFont(request);
    ASSERT_TRUE(first);
    EXPECT_EQ(MatchedRequestCount(), before + 1);
    ASSERT_TRUE(std::filesystem::exists(file));

    KeepFontMatchesIn(file);
    const std::optional<MappedFace> second = MatchInstalledFont(request);
    EXPECT_EQ(MatchedRequestCount(), before + 1) << "answered from the file";
    ASSERT_TRUE(second);
    EXPECT_EQ(second->path, first->path);

    std::ofstream(file, std::ios::trunc) << "plush-font-matches 1\nnot the stamp\n";
    KeepFontMatchesIn(file);
    const std::optional<MappedFace> third = MatchInstalledFont(request);
    EXPECT_EQ(MatchedRequestCount(), before + 2) << "a stale file is a miss";
    ASSERT_TRUE(third);
    EXPECT_EQ(third->path, first->path);
    KeepFontMatchesIn("");
}

} // namespace
} // namespace plush::text
