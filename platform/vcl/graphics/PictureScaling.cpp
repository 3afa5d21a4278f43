// Choosing and resampling a picture's twin for the screen's density.
#include "platform/vcl/graphics/PictureScaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/raster/Kernels.h"
#include "platform/user/User.h"
#include "platform/vcl/core/SysUtils.h"

namespace plush::vcl {

namespace {

constexpr double kSameScale = 1e-6;

constexpr std::array<ResourceSet, 4> kSets = {{{1, ""}, {1.5, "@1.5x"}, {2, "@2x"}, {3, "@3x"}}};
// Strips of more frames than this are not looked for.
constexpr int kMostFrames = 64;

struct Decoded {
    raster::Surface surface;
    raster::ImageFormat format = raster::ImageFormat::Unknown;
    int bitsPerPixel = 32;
};

std::optional<Decoded> DecodeBitmap(std::span<const std::uint8_t> bytes) {
    Decoded d;
    d.format = raster::DetectImageFormat(bytes);
    if (d.format == raster::ImageFormat::Bmp) {
        raster::BmpInfo info;
        d.surface = raster::DecodeBmp(bytes, &info);
        d.bitsPerPixel = info.bitsPerPixel;
    } else if (d.format == raster::ImageFormat::Png) {
        d.surface = raster::DecodePng(bytes);
    } else {
        return std::nullopt;
    }
    return d;
}

Decoded DecodeTwin(const PictureTwin& twin) {
    try {
        if (auto d = DecodeBitmap(twin.bytes)) return std::move(*d);
        throw raster::ImageError("not BMP or PNG data");
    } catch (const raster::ImageError& e) {
        throw EInvalidGraphic("Cannot load picture '%s': %s", twin.name, std::string(e.what()));
    }
}

std::vector<raster::IconImage> DecodeIconTwin(const PictureTwin& twin) {
    try {
        if (raster::DetectImageFormat(twin.bytes) != raster::ImageFormat::Ico)
            throw raster::ImageError("not icon data");
        return raster::DecodeIco(twin.bytes);
    } catch (const raster::ImageError& e) {
        throw EInvalidGraphic("Cannot load picture '%s': %s", twin.name, std::string(e.what()));
    }
}

// The twin to scale from: the nearest denser than `scale`, else the densest there is
// (the 1× file, index -1, when no twin is denser than 1).
int SourceTwin(const std::vector<PictureTwin>& twins, double scale) {
    int denser = -1;
    int densest = -1;
    for (int i = 0; i < static_cast<int>(twins.size()); ++i) {
        const double s = twins[static_cast<std::size_t>(i)].scale;
        if (s > scale && (denser < 0 || s < twins[static_cast<std::size_t>(denser)].scale)) denser = i;
        if (s > 1 && (densest < 0 || s > twins[static_cast<std::size_t>(densest)].scale)) densest = i;
    }
    return denser >= 0 ? denser : densest;
}

// The strip's frame count that every twin agrees with, the smallest such; 1 when none is
// known. A twin of a strip of f frames is ScaledLength(height / f) · f rows high.
int FrameCount(const raster::Surface& base, const std::vector<std::pair<double, raster::Surface>>& twins) {
    const int height = base.Height();
    for (int f = 1; f <= std::min(height, kMostFrames); ++f) {
        if (height % f != 0) continue;
        const bool agrees = std::all_of(twins.begin(), twins.end(), [&](const auto& twin) {
            return twin.second.Width() == ScaledLength(base.Width(), twin.first) &&
                   twin.second.Height() == f * ScaledLength(height / f, twin.first);
        });
        if (agrees) return f;
    }
    return 1;
}

// `source`'s frames, each resampled to frameHeight rows, stacked into a width-wide strip.
raster::Surface ResampleFrames(const raster::Surface& source, int frames, int width, int frameHeight) {
    raster::Surface out(width, frames * frameHeight);
    for (int k = 0; k < frames; ++k) {
        const int top = static_cast<int>(1ll * k * source.Height() / frames);
        const int bottom = static_cast<int>(1ll * (k + 1) * source.Height() / frames);
        raster::Stretch(out, {0, k * frameHeight, width, frameHeight}, source,
                        {0, top, source.Width(), bottom - top}, raster::StretchMode::Bilinear, out.Bounds());
    }
    return out;
}

std::vector<std::uint8_t> BitmapAtScale(const PictureFiles& files, const Decoded& base, double scale) {
    std::vector<std::pair<double, raster::Surface>> twins;
    for (const PictureTwin& twin : files.twins)
        twins.emplace_back(twin.scale, DecodeTwin(twin).surface);
    const int chosen = SourceTwin(files.twins, scale);
    const Decoded source = chosen >= 0 ? DecodeTwin(files.twins[static_cast<std::size_t>(chosen)]) : base;
    const int frames = FrameCount(base.surface, twins);
    const int width = ScaledLength(base.surface.Width(), scale);
    const int frameHeight = ScaledLength(base.surface.Height() / frames, scale);
    if (width <= 0 || frameHeight <= 0 || source.surface.IsEmpty()) return files.base;
    if (source.format == raster::ImageFormat::Png) {
        // PNG holds straight alpha: filter it premultiplied, so clear pixels add no colour.
        raster::Surface premultiplied = source.surface;
        raster::Premultiply(premultiplied);
        raster::Surface out = ResampleFrames(premultiplied, frames, width, frameHeight);
        raster::Unpremultiply(out);
        return raster::EncodePng(out);
    }
    // BMP pixels are filtered as stored: the skins' 32-bit files hold premultiplied alpha,
    // 24-bit ones none.
    return raster::EncodeBmp(ResampleFrames(source.surface, frames, width, frameHeight),
                             source.bitsPerPixel == 24 ? 24 : 32);
}

std::vector<std::uint8_t> IconAtScale(const PictureFiles& files, double scale) {
    std::vector<raster::IconImage> images;
    try {
        images = raster::DecodeIco(files.base);
    } catch (const raster::ImageError&) {
        return files.base;
    }
    // The 1× size is what the 1× file shows: its largest image.
    const raster::IconImage& shown = BestIconImage(images, INT32_MAX, INT32_MAX);
    const int width = ScaledLength(shown.surface.Width(), scale);
    const int height = ScaledLength(shown.surface.Height(), scale);
    if (width <= 0 || height <= 0) return files.base;
    for (const PictureTwin& twin : files.twins)
        for (raster::IconImage& image : DecodeIconTwin(twin))
            images.push_back(std::move(image));
    const raster::Surface out = ResizedIconImage(BestIconImage(images, width, height).surface, width, height);
    return raster::EncodeIco(std::span(&out, 1));
}

} // namespace

std::span<const ResourceSet> ResourceSets() {
    return kSets;
}

const ResourceSet& ResourceSetFor(double scale) {
    if (!(scale > kSets.front().Scale)) return kSets.front(); // NaN lands here too
    for (const ResourceSet& set : kSets)
        if (scale <= set.Scale) return set;
    return kSets.back();
}

std::string ResourcePathInSet(std::string_view path, const ResourceSet& set) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    const std::size_t at = hasExtension ? dot : path.size();
    std::string result(path.substr(0, at));
    result += set.Suffix;
    result += path.substr(at);
    return result;
}

std::optional<std::vector<std::uint8_t>> ReadPictureAtScale(const std::string& name, double scale,
                                                            const PictureFileReader& read) {
    std::optional<std::vector<std::uint8_t>> base = read(name);
    if (!base || ResourceSetFor(scale).Scale == 1) return base;
    PictureFiles files{name, std::move(*base), {}};
    for (const ResourceSet& set : ResourceSets().subspan(1)) {
        const std::string twin = ResourcePathInSet(name, set);
        if (auto bytes = read(twin)) files.twins.push_back({set.Scale, twin, std::move(*bytes)});
    }
    return PictureAtScale(files, scale);
}

double ScreenPictureScale() {
    return static_cast<double>(GetDpiForSystem()) / 96.0;
}

int ScaledLength(int length, double scale) {
    const double scaled = std::floor(static_cast<double>(length) * scale + 0.5);
    return static_cast<int>(std::clamp(scaled, 0.0, 16384.0));
}

const raster::IconImage& BestIconImage(std::span<const raster::IconImage> images, int width, int height) {
    const auto area = [](const raster::IconImage& i) { return 1ll * i.surface.Width() * i.surface.Height(); };
    const raster::IconImage* fitting = nullptr;
    const raster::IconImage* largest = &images.front();
    for (const raster::IconImage& image : images) {
        if (area(image) > area(*largest)) largest = &image;
        if (image.surface.Width() >= width && image.surface.Height() >= height &&
            (!fitting || area(image) < area(*fitting)))
            fitting = &image;
    }
    return fitting ? *fitting : *largest;
}

raster::Surface ResizedIconImage(const raster::Surface& image, int width, int height) {
    if (image.Width() == width && image.Height() == height) return image;
    raster::Surface premultiplied = image;
    raster::Premultiply(premultiplied);
    raster::Surface out(width, height);
    raster::Stretch(out, {0, 0, width, height}, premultiplied, {0, 0, image.Width(), image.Height()},
                    raster::StretchMode::Bilinear, out.Bounds());
    raster::Unpremultiply(out);
    return out;
}

std::vector<std::uint8_t> PictureAtScale(const PictureFiles& files, double scale) {
    if (!(std::abs(scale - 1) > kSameScale)) return files.base; // NaN lands here too
    // An icon's twin of the scale may hold other images too: the best one is picked from all.
    if (raster::DetectImageFormat(files.base) == raster::ImageFormat::Ico) return IconAtScale(files, scale);
    for (const PictureTwin& twin : files.twins)
        if (std::abs(twin.scale - scale) <= kSameScale) return twin.bytes;
    std::optional<Decoded> base;
    try {
        base = DecodeBitmap(files.base);
    } catch (const raster::ImageError&) {
        return files.base;
    }
    if (!base || base->surface.IsEmpty()) return files.base;
    return BitmapAtScale(files, *base, scale);
}

} // namespace plush::vcl
