// Skin slicing: paints a skin into a rectangle of another size without distorting
// its borders, as a three-slice row (caps + stretched middle) or a nine-slice rectangle.
#pragma once

#include "platform/win32/Types.h"

// One row: the left and right caps at their own width, the middle stretched to Width.
// Rows are copied 1:1, Height in both source and destination.
void DrawThreeSlice(HDC DestDC, int X, int Y, int Width, HDC SrcDC, int SrcX, int SrcY, int SrcWidth,
                    int Height, int CapWidth);

// Four corners at their own size, the four edges stretched along one axis and, when
// FillCentre is true, the centre stretched along both.
void DrawNineSlice(HDC DestDC, int X, int Y, int Width, int Height, HDC SrcDC, int SrcX, int SrcY,
                   int SrcWidth, int SrcHeight, int MarginX, int MarginY, bool FillCentre);
