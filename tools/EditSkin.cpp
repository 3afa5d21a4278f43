// The edit strips: three frames of the bar's left end, normal, active and disabled.
#include "tools/BarEnd.h"
#include "tools/SkinArt.h"

namespace plush::tools {
namespace {

// Paints a strip of three left bar ends, 20 columns by 3 * 27 = 81 rows, with frame i starting at
// row 27 * i. Skin A shades both halves of the face, while skin B has a flat face, tinted inside
// the outline unless disabled.
constexpr int kEditWidth = 20;

BarLook SkinANormal() {
    return {Hex(0x3B5676), Hex(0x2C496C), Hex(0xF0F6FC), Hex(0xBED7EF), Hex(0x96BEE5), Hex(0xCFE1F2)};
}
BarLook SkinAActive() {
    BarLook look{Hex(0x3B5676), Hex(0x2C496C), Hex(0xF3F8FD), Hex(0xCFE5F9), Hex(0xA9D2F2), Hex(0xDAE9F8)};
    look.shadow = ShadowSize::Wide;
    return look;
}
BarLook SkinADisabled() {
    return {Hex(0x6F6F6F), Hex(0x4C4C4C), Hex(0xFBFBFC), Hex(0xE5E5E5), Hex(0xD4D4D4), Hex(0xDDDDDD)};
}

BarLook Flat(Color outline, Color face) {
    return {outline, outline, face, face, face, face};
}

BarLook SkinBNormal() {
    BarLook look = Flat(Hex(0x2C496C), Hex(0xFAFBFD));
    look.tint = {Hex(0xEDF2F6), Hex(0xE4EBF1), 2.5f};
    return look;
}
BarLook SkinBActive() {
    BarLook look = Flat(Hex(0x2C496C), Hex(0xFAFBFD));
    look.tint = {Hex(0xAFC6DA), Hex(0x587797), 3.2f};
    return look;
}
BarLook SkinBDisabled() {
    return Flat(Hex(0x4C4C4C), Hex(0xFBFBFB));
}

} // namespace

raster::Surface DrawEditSkin(EditSkin skin, ArtScale scale) {
    const bool a = skin == EditSkin::A;
    const BarLook frames[] = {a ? SkinANormal() : SkinBNormal(), a ? SkinAActive() : SkinBActive(),
                              a ? SkinADisabled() : SkinBDisabled()};
    const int frameHeight = scale.Px(kFrameHeight);
    raster::Surface strip(scale.Px(kEditWidth), 3 * frameHeight);
    for (int i = 0; i < 3; ++i)
        DrawBarEnd(strip, i * frameHeight, strip.Width(), BarSide::Left, frames[i], scale);
    return strip;
}

} // namespace plush::tools
