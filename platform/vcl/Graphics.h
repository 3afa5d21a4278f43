// The class library's graphics in one include: colours, fonts, brushes, pens,
// canvases, bitmaps, icons and pictures.
#pragma once

#include "platform/vcl/FontCharset.h"
#include "platform/vcl/PictureResources.h"
#include "platform/vcl/TBitmap.h"
#include "platform/vcl/TBitmapCanvas.h"
#include "platform/vcl/TBrush.h"
#include "platform/vcl/TCanvas.h"
#include "platform/vcl/TColor.h"
#include "platform/vcl/TFont.h"
#include "platform/vcl/TGraphic.h"
#include "platform/vcl/TGraphicsObject.h"
#include "platform/vcl/TIcon.h"
#include "platform/vcl/TPen.h"
#include "platform/vcl/TPicture.h"
#include "platform/vcl/Types.h"
