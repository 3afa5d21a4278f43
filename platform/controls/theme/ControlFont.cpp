// Default control font and text height.
#include "platform/controls/theme/ControlFont.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"

namespace plush::controls {

HFONT ControlFontOrDefault(HFONT font) {
    if (font && GetObjectType(font) == OBJ_FONT) return font;
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int FontTextHeight(HFONT font) {
    ScopedMemoryDC dc(nullptr);
    if (!dc) return 13;
    ScopedSelectObject selected(dc, ControlFontOrDefault(font));
    TEXTMETRICA tm{};
    int height = GetTextMetricsA(dc, &tm) ? tm.tmHeight : 13;
    return height > 0 ? height : 13;
}

} // namespace plush::controls
