// Image lists in a handle table of their own. Images are kept as surfaces, not
// GDI objects, so a list costs no GDI handle; a draw makes its bitmap and DC
// for the one call.
#include "platform/controls/imagelist/ImageList.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/raster/Kernels.h"
#include "platform/win32/HandleTable.h"

namespace {

using plush::raster::Surface;

struct ImageListObject {
    int cx = 0;
    int cy = 0;
    std::vector<Surface> images;
    // Beside each image: what makes its pixels while they are still to be made.
    std::vector<std::function<Surface()>> deferred;

    const Surface& Image(std::size_t i) {
        if (deferred[i]) {
            Surface made = std::exchange(deferred[i], nullptr)();
            if (made.Width() == cx && made.Height() == cy) images[i] = std::move(made);
        }
        return images[i];
    }
    void Push(Surface image, std::function<Surface()> make = nullptr) {
        images.push_back(std::move(image));
        deferred.push_back(std::move(make));
    }
};

constexpr std::uint8_t kImageListKind = 1;

plush::win32::HandleTable<ImageListObject>& Table() {
    static plush::win32::HandleTable<ImageListObject> table;
    return table;
}

ImageListObject* Find(HIMAGELIST list) {
    return Table().Lookup(plush::win32::HandleBits(list), kImageListKind);
}

// The largest extent accepted: an image list is for icons, not pictures.
constexpr int kMaxExtent = 1024;

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT, int initial, int) {
    if (cx <= 0 || cy <= 0 || cx > kMaxExtent || cy > kMaxExtent) return nullptr;
    auto object = std::make_unique<ImageListObject>();
    object->cx = cx;
    object->cy = cy;
    if (initial > 0 && initial < 256) {
        object->images.reserve(static_cast<std::size_t>(initial));
        object->deferred.reserve(static_cast<std::size_t>(initial));
    }
    return plush::win32::HandleFromBits<HIMAGELIST>(Table().Add(kImageListKind, std::move(object)));
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    return Table().Remove(plush::win32::HandleBits(list)) ? TRUE : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST list) {
    const ImageListObject* object = Find(list);
    return object ? static_cast<int>(object->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    const ImageListObject* object = Find(list);
    if (!object || !cx || !cy) return FALSE;
    *cx = object->cx;
    *cy = object->cy;
    return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP) {
    ImageListObject* object = Find(list);
    if (!object || !image) return -1;
    plush::ScopedMemoryDC dc(nullptr);
    plush::ScopedSelectObject selected(dc, image);
    const Surface* strip = selected.Previous() ? plush::gdi::SurfaceOfDC(dc) : nullptr;
    if (!strip || strip->Width() < object->cx || strip->Height() < object->cy) return -1;
    const int first = static_cast<int>(object->images.size());
    for (int left = 0; left + object->cx <= strip->Width(); left += object->cx) {
        Surface one(object->cx, object->cy);
        plush::raster::Copy(one, 0, 0, *strip, {left, 0, left + object->cx, object->cy}, one.Bounds());
        object->Push(std::move(one));
    }
    return first;
}

BOOL ImageList_Draw(HIMAGELIST list, int i, HDC dc, int x, int y, UINT) {
    ImageListObject* object = Find(list);
    if (!object || i < 0 || i >= static_cast<int>(object->images.size())) return FALSE;
    const Surface& image = object->Image(static_cast<std::size_t>(i));
    if (image.IsEmpty()) return FALSE;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.Width();
    info.bmiHeader.biHeight = -image.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    plush::ScopedGdiObject<HBITMAP> bitmap(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return FALSE;
    std::copy(image.Data(), image.Data() + static_cast<std::size_t>(image.Width()) * image.Height(),
              static_cast<plush::raster::Pixel*>(bits));
    plush::ScopedMemoryDC source(dc);
    plush::ScopedSelectObject selected(source, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return GdiAlphaBlend(dc, x, y, image.Width(), image.Height(), source, 0, 0, image.Width(), image.Height(),
                         blend);
}

namespace plush::controls {

int ImageListAddSurface(HIMAGELIST list, const raster::Surface& image) {
    ImageListObject* object = Find(list);
    if (!object || image.Width() != object->cx || image.Height() != object->cy) return -1;
    object->Push(image);
    return static_cast<int>(object->images.size()) - 1;
}

int ImageListAddDeferred(HIMAGELIST list, std::function<raster::Surface()> make) {
    ImageListObject* object = Find(list);
    if (!object || !make) return -1;
    object->Push(Surface(), std::move(make));
    return static_cast<int>(object->images.size()) - 1;
}

int ImageListMadeCount(HIMAGELIST list) {
    const ImageListObject* object = Find(list);
    if (!object) return 0;
    return static_cast<int>(std::count(object->deferred.begin(), object->deferred.end(), nullptr));
}

std::size_t LiveImageListCount() {
    return Table().LiveCount();
}

} // namespace plush::controls
