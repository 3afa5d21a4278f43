// The class library's graphics in one include: colours, fonts, brushes, pens,
// canvases, bitmaps, icons and pictures.
#pragma once

#include "platform/vcl/core/Types.h"
#include "platform/vcl/graphics/FontCharset.h"
#include "platform/vcl/graphics/PictureResources.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "platform/vcl/graphics/TBitmapCanvas.h"
#include "platform/vcl/graphics/TBrush.h"
#include "platform/vcl/graphics/TCanvas.h"
#include "platform/vcl/graphics/TColor.h"
#include "platform/vcl/graphics/TFont.h"
#include "platform/vcl/graphics/TGraphic.h"
#include "platform/vcl/graphics/TGraphicsObject.h"
#include "platform/vcl/graphics/TIcon.h"
#include "platform/vcl/graphics/TPen.h"
#include "platform/vcl/graphics/TPicture.h"
