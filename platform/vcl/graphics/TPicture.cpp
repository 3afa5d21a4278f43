// TPicture: the held graphic, loading by type, and the published table the form
// reader and writer use (Data = { bytes }, or File = 'pictures/folder.ico').
#include "platform/vcl/graphics/TPicture.h"

#include "platform/raster/Codecs.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "platform/vcl/graphics/TIcon.h"

namespace {

// Owns a single graphic of a kind chosen by file extension or by content, and forwards its
// changes. The loaders fill a new graphic first and pass it to Take once that has succeeded, so a
// failed load leaves the old graphic in place. Take hooks the graphic's change event, so later
// edits of it reach the picture's FOnChange too.
TPropInfo DataProperty() {
    TPropInfo p = PublishBinary<TPicture>(
        "Data", [](TPicture& p) { return p.SaveToBytes(); },
        [](TPicture& p, const std::vector<std::uint8_t>& v) { p.LoadFromBytes(v); });
    // The bytes are stored only when no reference can bring the picture back, and a picture
    // without a graphic stores none.
    p.Stored = [](TObject& o) {
        auto& picture = static_cast<TPicture&>(o);
        return picture.Reference().empty() && picture.Graphic();
    };
    return p;
}

TPropInfo FileProperty() {
    return PublishString<TPicture>(
        "File", [](TPicture& p) { return p.Reference(); },
        [](TPicture& p, const std::string& v) { p.LoadFromReference(v); });
}

// A dot before the last slash belongs to a folder: "skins.v2/item" gives an empty extension,
// "skins.v2/item.BMP" gives "BMP". The case is kept here; GraphicForExtension lowers it for the
// comparison.
std::string Extension(const std::string& fileName) {
    const size_t slash = fileName.find_last_of('/');
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return fileName.substr(dot + 1);
}

std::unique_ptr<TGraphic> GraphicForExtension(const std::string& fileName) {
    const std::string ext = LowerCase(Extension(fileName));
    if (ext == "bmp" || ext == "png") return std::make_unique<TBitmap>();
    if (ext == "ico") return std::make_unique<TIcon>();
    throw EInvalidGraphic("Unknown picture file extension (.%s)", Extension(fileName));
}

// The copy must have the source's kind for Assign to work on it. Anything that is not a TIcon is
// copied into a TBitmap, so a third kind of graphic needs a branch here.
std::unique_ptr<TGraphic> NewGraphicLike(const TGraphic& graphic) {
    if (dynamic_cast<const TIcon*>(&graphic)) return std::make_unique<TIcon>();
    return std::make_unique<TBitmap>();
}

} // namespace

PLUSH_DEFINE_CLASS(TPicture, TPersistent, {.Properties = {DataProperty(), FileProperty()}})

TPicture::TPicture() = default;
// Defined here because the header only forward declares TGraphic, and unique_ptr needs the
// complete type to delete it.
TPicture::~TPicture() = default;

// Deletes the graphic held before, so pointers got earlier from Graphic, Bitmap or Icon are dead
// afterwards. Callers fill the graphic before passing it in; as the hook is set here, that filling
// raises no event on the picture, and the one Changed call reports the swap. The hook may capture
// this because the picture owns the graphic.
void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    if (FGraphic) FGraphic->FOnChange = [this](TObject* s) { Changed(s); };
    Changed(this);
}

void TPicture::Changed(TObject*) {
    FOnChange(this);
}

void TPicture::SetGraphic(TGraphic* Value) {
    if (!Value) return Take(nullptr);
    if (Value == FGraphic.get()) return;
    std::unique_ptr<TGraphic> copy = NewGraphicLike(*Value);
    // Works on a copy, so the caller keeps ownership of Value.
    copy->Assign(Value);
    Take(std::move(copy));
}

void TPicture::Assign(TPersistent* Source) {
    if (!Source) return Take(nullptr);
    if (auto* picture = dynamic_cast<TPicture*>(Source)) {
        if (picture != this) SetGraphic(picture->Graphic());
        return;
    }
    if (auto* graphic = dynamic_cast<TGraphic*>(Source)) return SetGraphic(graphic);
    TPersistent::Assign(Source);
}

TBitmap* TPicture::Bitmap() {
    // Asking is enough to change the picture: if it holds an icon or nothing, that is replaced by
    // an empty bitmap and FOnChange is raised. Test Graphic() first when the content must survive.
    if (!dynamic_cast<TBitmap*>(FGraphic.get())) Take(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(FGraphic.get());
}

TIcon* TPicture::Icon() {
    if (!dynamic_cast<TIcon*>(FGraphic.get())) Take(std::make_unique<TIcon>());
    return static_cast<TIcon*>(FGraphic.get());
}

int TPicture::Width() const {
    return FGraphic ? FGraphic->Width() : 0;
}

int TPicture::Height() const {
    return FGraphic ? FGraphic->Height() : 0;
}

void TPicture::LoadFromFile(const std::string& FileName) {
    // The extension is judged before the file is read, so an unknown one fails without any file
    // access.
    std::unique_ptr<TGraphic> graphic = GraphicForExtension(FileName);
    graphic->LoadFromFile(FileName);
    Take(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& FileName) const {
    if (FGraphic) FGraphic->SaveToFile(FileName);
}

void TPicture::LoadFromBytes(std::span<const std::uint8_t> Bytes) {
    if (Bytes.empty()) return Take(nullptr);
    std::unique_ptr<TGraphic> graphic;
    // Everything not detected as an icon goes to TBitmap, whose loader then has to accept or
    // refuse the bytes.
    if (plush::raster::DetectImageFormat(Bytes) == plush::raster::ImageFormat::Ico)
        graphic = std::make_unique<TIcon>();
    else
        graphic = std::make_unique<TBitmap>();
    graphic->LoadFromBytes(Bytes);
    Take(std::move(graphic));
}

std::vector<std::uint8_t> TPicture::SaveToBytes() const {
    return FGraphic ? FGraphic->SaveToBytes() : std::vector<std::uint8_t>{};
}

void TPicture::LoadFromReference(const std::string& Reference) {
    std::unique_ptr<TGraphic> graphic = GraphicForExtension(Reference);
    // The graphic has its reference before Take raises the change event, so handlers can already
    // read it.
    graphic->LoadFromReference(Reference);
    Take(std::move(graphic));
}

std::string TPicture::Reference() const {
    return FGraphic ? FGraphic->Reference() : std::string();
}
