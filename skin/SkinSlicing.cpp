// The slicing primitives: nothing but SRCCOPY copies straight from the skin to the
// destination. Extents are passed on as computed, zero and negative ones too: the copy
// calls themselves are safe for them, and a failed copy does not stop the next one.
#include "skin/SkinSlicing.h"

#include "platform/gdi/Gdi.h"

void DrawThreeSlice(HDC DestDC, int X, int Y, int Width, HDC SrcDC, int SrcX, int SrcY, int SrcWidth,
                    int Height, int CapWidth) {
    const int c = CapWidth;
    BitBlt(DestDC, X, Y, c, Height, SrcDC, SrcX, SrcY, SRCCOPY);
    StretchBlt(DestDC, X + c, Y, Width - 2 * c, Height, SrcDC, SrcX + c, SrcY, SrcWidth - 2 * c, Height,
               SRCCOPY);
    BitBlt(DestDC, X + Width - c, Y, c, Height, SrcDC, SrcX + SrcWidth - c, SrcY, SRCCOPY);
}

void DrawNineSlice(HDC DestDC, int X, int Y, int Width, int Height, HDC SrcDC, int SrcX, int SrcY,
                   int SrcWidth, int SrcHeight, int MarginX, int MarginY, bool FillCentre) {
    const int mx = MarginX;
    const int my = MarginY;
    const int right = X + Width - mx;
    const int bottom = Y + Height - my;
    const int srcRight = SrcX + SrcWidth - mx;
    const int srcBottom = SrcY + SrcHeight - my;
    const int innerWidth = Width - 2 * mx;
    const int innerHeight = Height - 2 * my;
    const int srcInnerWidth = SrcWidth - 2 * mx;
    const int srcInnerHeight = SrcHeight - 2 * my;

    // Corners.
    BitBlt(DestDC, X, Y, mx, my, SrcDC, SrcX, SrcY, SRCCOPY);
    BitBlt(DestDC, right, Y, mx, my, SrcDC, srcRight, SrcY, SRCCOPY);
    BitBlt(DestDC, X, bottom, mx, my, SrcDC, SrcX, srcBottom, SRCCOPY);
    BitBlt(DestDC, right, bottom, mx, my, SrcDC, srcRight, srcBottom, SRCCOPY);
    // Edges: left, top, right, bottom.
    StretchBlt(DestDC, X, Y + my, mx, innerHeight, SrcDC, SrcX, SrcY + my, mx, srcInnerHeight, SRCCOPY);
    StretchBlt(DestDC, X + mx, Y, innerWidth, my, SrcDC, SrcX + mx, SrcY, srcInnerWidth, my, SRCCOPY);
    StretchBlt(DestDC, right, Y + my, mx, innerHeight, SrcDC, srcRight, SrcY + my, mx, srcInnerHeight,
               SRCCOPY);
    StretchBlt(DestDC, X + mx, bottom, innerWidth, my, SrcDC, SrcX + mx, srcBottom, srcInnerWidth, my,
               SRCCOPY);
    if (FillCentre)
        StretchBlt(DestDC, X + mx, Y + my, innerWidth, innerHeight, SrcDC, SrcX + mx, SrcY + my,
                   srcInnerWidth, srcInnerHeight, SRCCOPY);
}
