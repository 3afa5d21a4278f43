// Telling formats apart, decoding by signature, and reading and writing whole files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/raster/Codecs.h"
#include "tests/raster/CodecFixtures.h"
#include "tests/support/TestOutput.h"

namespace plush::raster {
namespace {

using test::Bytes;

// BMP is settled by its first two bytes, while PNG must match all eight and ICO all four, so a
// prefix cut short gives Unknown rather than an error. The icon and cursor rows differ only in the
// third byte, 1 against 2, and the cursor is not taken for an icon.
TEST(CodecImageFile, DetectsFormatsBySignature) {
    struct Case {
        const char* name;
        Bytes bytes;
        ImageFormat expected;
    };
    const Case cases[] = {
        {"png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, ImageFormat::Png},
        {"png signature cut", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A}, ImageFormat::Unknown},
        {"png with bad line ending", {0x89, 'P', 'N', 'G', '\n', '\n', 0x1A, '\n'}, ImageFormat::Unknown},
        {"bmp", {'B', 'M'}, ImageFormat::Bmp},
        {"ico", {0, 0, 1, 0}, ImageFormat::Ico},
        {"cursor", {0, 0, 2, 0}, ImageFormat::Unknown},
        {"gif", {'G', 'I', 'F', '8'}, ImageFormat::Unknown},
        {"one byte", {'B'}, ImageFormat::Unknown},
        {"empty", {}, ImageFormat::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectImageFormat(c.bytes), c.expected) << c.name;
}

// Each surface is encoded one way and decoded without naming the format. The two pixels share no
// channel value, so swapped channels or columns would show.
TEST(CodecImageFile, DecodeImageDispatchesOnTheSignature) {
    Surface s(2, 1);
    s.Set(0, 0, MakePixel(1, 2, 3, 4));
    s.Set(1, 0, MakePixel(5, 6, 7, 8));
    EXPECT_EQ(DecodeImage(EncodePng(s)).At(1, 0), MakePixel(5, 6, 7, 8));
    EXPECT_EQ(DecodeImage(EncodeBmp(s, 32)).At(1, 0), MakePixel(5, 6, 7, 8));
    EXPECT_EQ(DecodeImage(test::IcoFile({EncodePng(s)})).At(0, 0), MakePixel(1, 2, 3, 4));
    EXPECT_THROW(DecodeImage(Bytes{'G', 'I', 'F', '8', '9', 'a'}), ImageError);
    EXPECT_THROW(DecodeImage(Bytes{}), ImageError);
}

// Taking a plain function pointer lets the case table hold the call. An exception other than
// ImageError passes through and fails the test.
std::string ErrorOf(void (*f)(const std::string&), const std::string& path) {
    try {
        f(path);
    } catch (const ImageError& e) {
        return e.what();
    }
    // No expected message equals this text, so a call that wrongly succeeds shows up as a
    // mismatch.
    return "no error";
}

void Read(const std::string& path) {
    ReadFileBytes(path);
}
void Write(const std::string& path) {
    WriteFileBytes(path, Bytes{1, 2, 3});
}

TEST(CodecImageFile, FilesRoundTrip) {
    const std::string path = test::OutputPath("codec-roundtrip.bin");
    // The i / 251 term keeps the pattern from repeating every 256 bytes: index 0 holds 0 and index
    // 256 holds 1. A block lost or written twice therefore changes the comparison.
    Bytes bytes(100000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    WriteFileBytes(path, bytes);
    EXPECT_EQ(ReadFileBytes(path), bytes);
    WriteFileBytes(path, Bytes{9}); // replaces, not appends
    EXPECT_EQ(ReadFileBytes(path), Bytes{9});
    // Writing nothing must still cut the old byte away, and an empty file reads back as an empty
    // vector, not as an error.
    WriteFileBytes(path, {});
    EXPECT_EQ(ReadFileBytes(path), Bytes{});
}

TEST(CodecImageFile, FileErrorsNameTheFileAndTheReason) {
    // The folder in the middle of this path is never created here, so reading and writing both
    // fail on the same path.
    const std::string missing = test::OutputPath("no-such-dir-codecs") + "/image.png";
    // The result of mkdir is ignored, since a folder left by an earlier run serves the cases
    // equally well.
    const std::string directory = test::OutputPath("codec-dir");
    ::mkdir(directory.c_str(), 0755);
    struct Case {
        const char* name;
        void (*call)(const std::string&);
        std::string path;
        std::string message;
    };
    // Reading /dev/zero would never reach an end, so it has to be refused by its file type before
    // any reading.
    const Case cases[] = {
        {"read missing", Read, missing, "cannot open '" + missing + "': No such file or directory"},
        {"read a directory", Read, directory, "cannot read '" + directory + "': not a regular file"},
        {"read a device", Read, "/dev/zero", "cannot read '/dev/zero': not a regular file"},
        {"write into a missing folder", Write, missing,
         "cannot create '" + missing + "': No such file or directory"},
        {"write a directory", Write, directory, "cannot create '" + directory + "': Is a directory"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.call, c.path), c.message) << c.name;
}

} // namespace
} // namespace plush::raster
