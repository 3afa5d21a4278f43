// Damaged copies of valid files: cut at every length, single bytes changed at random
// (fixed seed). Every outcome must be a surface within the size limits or an ImageError.
#include <gtest/gtest.h>

#include <random>

#include "platform/raster/Codecs.h"
#include "tests/raster/CodecFixtures.h"

namespace plush::raster {
namespace {

using test::Bytes;

// Damages valid PNG, BMP and ICO files and checks that decoding still ends in one of the permitted
// ways. Seeds builds the files, partly with the project's encoders (fed by Pattern) and partly
// with the test builders; Outcome decodes one and returns an empty string when the result is
// acceptable, so both tests simply compare with "". One test cuts each file at every length, the
// other flips bits and, where a seed asks for it, repairs the PNG checksums before decoding. A
// single random engine runs through all seeds, so adding or reordering seeds changes the damage
// done to the later ones.
Surface Pattern(int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Set(x, y,
                  MakePixel(static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 60), 7,
                            static_cast<std::uint8_t>(x * y * 20)));
    return s;
}

struct Seed {
    const char* name;
    Bytes bytes;
    bool fixPngCrcs; // changed bytes should reach libpng's decoding, not stop at a CRC
};

std::vector<Seed> Seeds() {
    Bytes palette4(16 * 4);
    for (std::size_t i = 0; i < palette4.size(); ++i)
        palette4[i] = static_cast<std::uint8_t>(i * 13);
    std::vector<std::vector<int>> indices(6, std::vector<int>(5));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x)
            indices[y][x] = (x + 3 * y) % 16;
    // The height 12 counts six colour rows and six mask rows.
    Bytes iconDib = test::InfoHeader({5, 12, 4});
    test::Append(iconDib, palette4);
    test::Append(iconDib, test::PackIndexedBottomUp(indices, 4));
    test::Append(iconDib, test::PackIndexedBottomUp(std::vector<std::vector<int>>(6, {1, 0, 0, 1, 1}), 1));

    // At 4 x 5 the second Adam7 pass, which starts in column 4, is empty, while the third, which
    // starts in row 4, has a single line.
    std::vector<std::vector<test::Bytes>> rgb(5, std::vector<Bytes>(4));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x)
            rgb[y][x] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9};
    const Bytes interlaced = test::PngFile({4, 5, 8, 2, 1, test::Adam7Scanlines(rgb), {}});
    // Two bits a pixel: the rows hold indices 0, 1, 2 and 2, 1, 0, each followed by two unused
    // bits. The single tRNS byte gives alpha to entry 0 only.
    const Bytes palettePng = test::PngFile({3,
                                            2,
                                            2,
                                            3,
                                            0,
                                            {{0b00011000}, {0b10010000}},
                                            {{"PLTE", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"tRNS", {0x40}}}});
    // The negative height means top-down, so rows are written in natural order, each with 5 index
    // bytes and 3 of padding.
    const Bytes bmp8 = test::BmpFile({5, -6, 8, 0, 16}, palette4, [&] {
        Bytes rows;
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 5; ++x)
                rows.push_back(static_cast<std::uint8_t>(indices[y][x]));
            rows.insert(rows.end(), 3, 0);
        }
        return rows;
    }());
    return {
        {"png", EncodePng(Pattern(6, 5)), false},
        {"png, CRCs fixed", EncodePng(Pattern(6, 5)), true},
        {"interlaced png, CRCs fixed", interlaced, true},
        {"palette png, CRCs fixed", palettePng, true},
        {"bmp 24", EncodeBmp(Pattern(5, 3), 24), false},
        {"bmp 32", EncodeBmp(Pattern(3, 4), 32), false},
        {"bmp 8 top-down", bmp8, false},
        {"ico 4-bit", test::IcoFile({iconDib}), false},
        {"ico png + bmp", test::IcoFile({EncodePng(Pattern(4, 4)), iconDib}), false},
    };
}

// Empty when the outcome is acceptable, otherwise what went wrong.
std::string Outcome(const Bytes& bytes) {
    try {
        const Surface s = DecodeImage(bytes);
        if (s.Width() <= 0 || s.Height() <= 0 || s.Width() > 16384 || s.Height() > 16384)
            return "surface of " + std::to_string(s.Width()) + " x " + std::to_string(s.Height());
        return {};
    } catch (const ImageError& e) {
        // An ImageError without a message counts as a failure too, since it would tell the caller
        // nothing.
        return std::string(e.what()).empty() ? "empty message" : std::string();
    } catch (const std::exception& e) {
        return std::string("unexpected exception: ") + e.what();
    }
}

TEST(CodecFuzz, EveryTruncationIsASurfaceOrAnImageError) {
    for (const Seed& seed : Seeds()) {
        SCOPED_TRACE(seed.name);
        ASSERT_EQ(Outcome(seed.bytes), "") << "the seed itself must decode";
        // Outcome accepts an ImageError as well, so only this line proves that the undamaged file
        // decodes.
        ASSERT_NO_THROW(DecodeImage(seed.bytes));
        for (std::size_t size = 0; size < seed.bytes.size(); ++size) {
            const Bytes cut(seed.bytes.begin(), seed.bytes.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_EQ(Outcome(cut), "") << "cut at " << size;
        }
    }
}

TEST(CodecFuzz, ChangedBytesGiveASurfaceOrAnImageError) {
    // The fixed seed repeats the same damage on every run with one standard library; the
    // distributions may give other numbers with another.
    std::mt19937 random(20261218);
    for (const Seed& seed : Seeds()) {
        SCOPED_TRACE(seed.name);
        std::uniform_int_distribution<std::size_t> position(0, seed.bytes.size() - 1);
        // Starts at 1 because an XOR with 0 would leave the byte as it was.
        std::uniform_int_distribution<int> value(1, 255);
        for (int round = 0; round < 400; ++round) {
            Bytes changed = seed.bytes;
            // Mostly one byte; every fourth round a few at once.
            const int changes = round % 4 == 3 ? 4 : 1;
            for (int i = 0; i < changes; ++i)
                changed[position(random)] ^= static_cast<std::uint8_t>(value(random));
            // Must follow the damage, since the checksums are computed from the changed bytes.
            if (seed.fixPngCrcs) test::FixPngCrcs(changed);
            EXPECT_EQ(Outcome(changed), "") << "round " << round;
        }
    }
}

} // namespace
} // namespace plush::raster
