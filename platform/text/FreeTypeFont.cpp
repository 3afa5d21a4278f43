// Opening a font on its file's shared FreeType face, its cell metrics, and measuring.
#include "platform/text/FreeTypeFont.h"

#include FT_ADVANCES_H
#include FT_SIZES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/text/FontSizing.h"
#include "platform/text/Utf8.h"

namespace plush::text {
namespace {

constexpr std::uint8_t kAnsiCharset = 0;
constexpr std::uint8_t kDefaultCharset = 1;

// Light hinting snaps horizontal stems and heights to the pixel grid without
// distorting glyph shapes, which keeps small UI text crisp and even; embedded
// bitmaps are skipped so every size is antialiased the same way.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

// The slant FreeType's own oblique uses: about 12 degrees.
constexpr FT_Fixed kObliqueShear = 0x0366A;

DesignMetrics ReadDesign(FT_Face face) {
    DesignMetrics d;
    d.unitsPerEm = face->units_per_EM;
    d.boxWidth = static_cast<int>(face->bbox.xMax - face->bbox.xMin); // from the head table
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea != nullptr) {
        d.hheaAscent = hhea->Ascender;
        d.hheaDescent = hhea->Descender;
        d.lineGap = hhea->Line_Gap;
        d.advanceWidthMax = hhea->advance_Width_Max;
    } else {
        d.hheaAscent = face->ascender;
        d.hheaDescent = face->descender;
        d.lineGap = std::max(0, face->height - (face->ascender - face->descender));
        d.advanceWidthMax = face->max_advance_width;
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF) {
        d.winAscent = os2->usWinAscent;
        d.winDescent = os2->usWinDescent;
        d.xAvgCharWidth = os2->xAvgCharWidth;
        d.strikeoutPosition = os2->yStrikeoutPosition;
        d.strikeoutSize = os2->yStrikeoutSize;
    } else {
        d.winAscent = d.hheaAscent;
        d.winDescent = -d.hheaDescent;
    }
    const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
    if (post != nullptr) {
        d.underlinePosition = post->underlinePosition;
        d.underlineThickness = post->underlineThickness;
    } else {
        // FreeType gives the centre of the stem; the cell wants its top.
        d.underlinePosition = face->underline_position + face->underline_thickness / 2;
        d.underlineThickness = face->underline_thickness;
    }
    return d;
}

// The file's own style: the match fontconfig reports may already claim a
// style its own synthesis rules would add.
struct OwnStyle {
    int weight = 400;
    bool italic = false;
};

OwnStyle StyleOf(FT_Face face) {
    OwnStyle style;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass >= 1 && os2->usWeightClass <= 1000) {
        style.weight = os2->usWeightClass;
    } else {
        style.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? 700 : 400;
    }
    style.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    return style;
}

// Fonts of every size and style made from one file share its face: the face holds the
// file's tables and the hinter's analysis of its glyphs, each font a size of its own.
// The table is only used with the lock held.
std::map<std::pair<std::string, int>, std::weak_ptr<SharedFace>>& OpenFaces() {
    static auto* faces = new std::map<std::pair<std::string, int>, std::weak_ptr<SharedFace>>;
    return *faces;
}

std::shared_ptr<SharedFace> FaceOf(FT_Library library, const MappedFace& mapped) {
    std::weak_ptr<SharedFace>& entry = OpenFaces()[{mapped.path, mapped.index}];
    if (auto open = entry.lock()) {
        return open;
    }
    auto file = std::make_shared<SharedFace>();
    if (FT_New_Face(library, mapped.path.c_str(), mapped.index, &file->face) != 0) {
        file->face = nullptr;
        OpenFaces().erase({mapped.path, mapped.index});
        throw std::runtime_error("cannot open font file " + mapped.path);
    }
    if (!FT_IS_SCALABLE(file->face) || file->face->units_per_EM == 0) {
        OpenFaces().erase({mapped.path, mapped.index});
        throw std::runtime_error("font file is not scalable: " + mapped.path);
    }
    ++FontCounters().facesOpened;
    entry = file;
    return file;
}

} // namespace

SharedFace::~SharedFace() {
    if (face != nullptr) {
        FT_Done_Face(face);
    }
}

std::shared_ptr<FreeTypeFont> FreeTypeFont::Open(const FontRequest& request, const MappedFace& face) {
    // Held apart from the lock so that a font given up half made is closed after the lock
    // is released, as its destructor takes it.
    std::shared_ptr<FreeTypeFont> font;
    std::lock_guard lock(FreeTypeMutex());
    FT_Library library = FreeTypeLibrary();
    if (library == nullptr) {
        throw std::runtime_error("FreeType could not be initialised");
    }
    font.reset(new FreeTypeFont(request, face, FaceOf(library, face)));
    font->SetUpSize();
    font->SetUpCharWidths();
    return font;
}

FreeTypeFont::FreeTypeFont(const FontRequest& request, const MappedFace& face,
                           std::shared_ptr<SharedFace> file)
    : m_request(request), m_family(face.family), m_path(face.path), m_file(std::move(file)),
      m_face(m_file->face) {
    if (m_family.empty() && m_face->family_name != nullptr) {
        m_family = m_face->family_name;
    }
    if (FT_New_Size(m_face, &m_size) != 0) {
        throw std::runtime_error("font file has no usable size: " + m_path);
    }
}

FreeTypeFont::~FreeTypeFont() {
    std::lock_guard lock(FreeTypeMutex());
    FT_Done_Size(m_size);
    m_file.reset();
}

void FreeTypeFont::UseSize() const {
    if (m_face->size != m_size) {
        FT_Activate_Size(m_size);
    }
}

void FreeTypeFont::SetUpSize() {
    const OwnStyle own = StyleOf(m_face);
    const PixelSize size = ComputePixelSize(ReadDesign(m_face), m_request.height);
    m_emPixels = size.emPixels;
    UseSize();
    if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(m_emPixels)) != 0) {
        throw std::runtime_error("font file has no usable size: " + m_path);
    }
    const int requestedWeight = NormalisedWeight(m_request.weight);
    // A file lighter than semi-bold is thickened when bold is asked for; the
    // pixels added to each stroke are also added to each advance.
    if (requestedWeight >= 600 && own.weight < 600) {
        m_boldStrength = std::max(1, RoundedDiv(m_emPixels, 24)) * 64L;
    }
    m_synthesiseItalic = m_request.italic && !own.italic;
    m_metrics = size.metrics;
    m_metrics.weight = m_boldStrength > 0 ? requestedWeight : own.weight;
    m_metrics.italic = m_request.italic;
    m_metrics.underline = m_request.underline;
    m_metrics.strikeOut = m_request.strikeOut;
    // Asking for the default charset gets the font's own, which for these fonts is ANSI.
    m_metrics.charset = m_request.charset == kDefaultCharset ? kAnsiCharset : m_request.charset;
}

// The average advance and the widest character come from the font's own tables, as the
// platform reports them (the widest is the whole font's bounding box, not an ASCII advance),
// so no glyph is loaded for them. Synthesised bold widens every advance. Called with the lock held.
void FreeTypeFont::SetUpCharWidths() {
    const int boldExtra = static_cast<int>(m_boldStrength / 64);
    if (m_metrics.aveCharWidth > 0) {
        m_metrics.aveCharWidth += boldExtra;
    } else {
        // Without OS/2's average the width of 'x', already widened, stands in for it.
        m_metrics.aveCharWidth = LookUp('x').advance;
    }
    if (m_metrics.maxCharWidth > 0) {
        m_metrics.maxCharWidth += boldExtra;
    } else {
        // A font that states neither box nor widest advance: the widest ASCII advance.
        for (char32_t c = 0; c < m_ascii.size(); ++c) {
            m_metrics.maxCharWidth = std::max(m_metrics.maxCharWidth, LookUp(c).advance);
        }
    }
}

int FreeTypeFont::AsciiAdvance(unsigned char c, std::unique_lock<std::mutex>& lock) const {
    const std::uint64_t packed = m_ascii[c].load(std::memory_order_acquire);
    if (packed != 0) {
        return static_cast<int>(packed & 0xFFFFFFFFu);
    }
    if (!lock.owns_lock()) {
        lock.lock();
    }
    return LookUp(c).advance;
}

bool FreeTypeFont::LoadStyled(std::uint32_t index) const {
    ++FontCounters().glyphLoads;
    UseSize();
    if (FT_Load_Glyph(m_face, index, kLoadFlags) != 0 &&
        (index == 0 || FT_Load_Glyph(m_face, 0, kLoadFlags) != 0)) {
        return false;
    }
    FT_GlyphSlot slot = m_face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) {
        return true;
    }
    if (m_boldStrength > 0) {
        FT_Outline_EmboldenXY(&slot->outline, m_boldStrength, 0);
    }
    if (m_synthesiseItalic) {
        FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    return true;
}

// Light hinting leaves advances as the font's metrics give them, so the advance comes from
// there without loading the glyph; the glyph is loaded only when it is drawn.
int FreeTypeFont::AdvanceOf(std::uint32_t index) const {
    FT_Fixed advance = 0; // 16.16 pixels
    UseSize();
    if (FT_Get_Advance(m_face, index, kLoadFlags, &advance) != 0) {
        return LoadStyled(index) ? LoadedAdvance() : 0;
    }
    const FT_Pos pixels = static_cast<FT_Pos>((advance + 512) >> 10) + m_boldStrength; // 26.6
    return std::max(0, static_cast<int>((pixels + 32) >> 6));
}

int FreeTypeFont::LoadedAdvance() const {
    const FT_Pos advance = m_face->glyph->advance.x + m_boldStrength;
    return std::max(0, static_cast<int>((advance + 32) >> 6));
}

CodePointGlyph FreeTypeFont::LookUp(char32_t codePoint) const {
    if (codePoint < m_ascii.size()) {
        if (const std::uint64_t packed = m_ascii[codePoint].load(std::memory_order_acquire); packed != 0) {
            return {static_cast<std::uint32_t>((packed & ~kAsciiFilled) >> 32),
                    static_cast<int>(packed & 0xFFFFFFFFu)};
        }
    } else if (const CodePointGlyph* cached = m_cache.FindCodePoint(codePoint)) {
        return *cached;
    }
    CodePointGlyph glyph;
    glyph.index = FT_Get_Char_Index(m_face, codePoint);
    glyph.advance = AdvanceOf(glyph.index);
    if (codePoint < m_ascii.size()) {
        // Glyph indices of a font file are 16-bit and advances are clamped to 0 or more,
        // so both fit their halves.
        m_ascii[codePoint].store(kAsciiFilled | std::uint64_t{glyph.index} << 32 |
                                     static_cast<std::uint32_t>(glyph.advance),
                                 std::memory_order_release);
    } else {
        m_cache.AddCodePoint(codePoint, glyph);
    }
    return glyph;
}

int FreeTypeFont::MeasureWidth(std::string_view utf8) const {
    std::unique_lock lock(FreeTypeMutex(), std::defer_lock);
    int width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte < 0x80) {
            width += AsciiAdvance(byte, lock);
            ++pos;
            continue;
        }
        const char32_t codePoint = DecodeUtf8(utf8, pos);
        if (!lock.owns_lock()) {
            lock.lock();
        }
        width += LookUp(codePoint).advance;
    }
    return width;
}

Font::CharBox FreeTypeFont::MeasureChar(char32_t codePoint) const {
    std::lock_guard lock(FreeTypeMutex());
    const CodePointGlyph glyph = LookUp(codePoint);
    const GlyphBitmap* bitmap = Bitmap(glyph.index);
    if (bitmap->coverage.empty()) {
        return {glyph.advance, 0, 0};
    }
    return {glyph.advance, bitmap->left, bitmap->width};
}

std::vector<int> FreeTypeFont::PrefixWidths(std::string_view utf8) const {
    std::vector<int> widths;
    widths.reserve(utf8.size());
    std::unique_lock lock(FreeTypeMutex(), std::defer_lock);
    int width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte < 0x80) {
            width += AsciiAdvance(byte, lock);
            ++pos;
        } else {
            const char32_t codePoint = DecodeUtf8(utf8, pos);
            if (!lock.owns_lock()) {
                lock.lock();
            }
            width += LookUp(codePoint).advance;
        }
        widths.push_back(width);
    }
    return widths;
}

} // namespace plush::text
