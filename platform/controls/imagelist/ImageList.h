// Image lists: numbered images of one size, drawn alpha-blended onto a DC. The
// handles are checked values; a stale or forged one makes every call fail.
#pragma once

#include <functional>

#include "platform/raster/Surface.h"
#include "platform/win32/Types.h"

// ImageList_Create flags: every list here holds 32-bit images with alpha.
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR32 = 0x0020;

// ImageList_Draw styles.
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;

// A list of cx × cy images; initial and grow are capacity hints. Returns null for
// a non-positive size.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// Appends the bitmap cut into images of the list's width, left to right (a
// 32-bit bitmap's pixels are taken as premultiplied). The mask is not used.
// Returns the index of the first new image, or -1.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// Draws image i with its top-left at (x, y), blended over what is there by its
// own alpha, so pixels outside the image's shape are left as they were. Both
// styles draw the same way: ILD_NORMAL would fill the background colour, which
// these lists never have.
BOOL ImageList_Draw(HIMAGELIST list, int i, HDC dc, int x, int y, UINT style);

namespace plush::controls {

// Appends one premultiplied image of exactly the list's size; -1 otherwise.
int ImageListAddSurface(HIMAGELIST list, const raster::Surface& image);
// Appends an image whose pixels `make` gives when the image is first drawn, so a list
// that stands for many icons reads only those that are shown. An image `make` gives of
// another size draws nothing. Returns its index, or -1.
int ImageListAddDeferred(HIMAGELIST list, std::function<raster::Surface()> make);
// Images whose pixels have been made, deferred ones once drawn; for tests.
int ImageListMadeCount(HIMAGELIST list);
// Image lists alive now.
std::size_t LiveImageListCount();

} // namespace plush::controls
