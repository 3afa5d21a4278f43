// TFormErrorView: the reading error split into file, line and reason, painted as
// lines of text wrapped to the client width.
#include "app/FormErrorView.h"

#include <charconv>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/UserGuards.h"
#include "platform/vcl/core/MetaClass.h"

// Takes an error text apart once, in the constructor, and lays the parts out again on each
// WM_PAINT. A message that does not start with the file name and a colon stays whole as the
// reason. The wrapping follows the current client width, so Dispatch invalidates the window on a
// resize and Paint measures everything anew.
PLUSH_DEFINE_CLASS(TFormErrorView, TForm)

namespace {

constexpr int kMargin = 12;

// The reason broken into lines that fit `width` pixels at word boundaries; a word
// wider than the line stands alone on its own.
std::vector<std::string> Wrap(HDC dc, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        std::string candidate = line;
        if (!candidate.empty()) candidate += ' ';
        candidate += word;
        SIZE extent{};
        GetTextExtentPoint32A(dc, candidate.c_str(), static_cast<int>(candidate.size()), &extent);
        // The test for a non-empty line lets an overlong word through; without it an empty line
        // would be pushed first. With a width of 100, words of 60 and 50 pixels end up on two
        // lines.
        if (extent.cx > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        // Steps over the space. After the last word end is text.size(), so at passes the size and
        // the loop stops.
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

TFormErrorView::TFormErrorView(TComponent* Owner, const std::string& FileName, const std::string& Message)
    : TForm(Owner), FFileName(FileName), FReason(Message) {
    // "FILE:LINE: reason" or "FILE: reason", as the form reader words its errors.
    if (Message.starts_with(FileName + ":")) {
        std::string_view rest = std::string_view(Message).substr(FileName.size() + 1);
        int line = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), line);
        // For "a.dfm:12: bad value" rest is "12: bad value": line becomes 12, three characters are
        // removed, and the space left in front goes below. Without digits and a colon, FLine stays
        // 0 and the text is kept. Reading *end is valid even when digits end the message, because
        // the string's terminating null follows.
        if (error == std::errc() && end != rest.data() && *end == ':') {
            FLine = line;
            rest.remove_prefix(static_cast<size_t>(end - rest.data()) + 1);
        }
        const size_t start = rest.find_first_not_of(' ');
        FReason = start == std::string_view::npos ? std::string() : std::string(rest.substr(start));
    }
    SetCaption(FileName + " does not read");
    SetBorderStyle(bsSizeable);
    SetColor(clWindow);
    SetClientWidth(480);
    SetClientHeight(160);
}

void TFormErrorView::Dispatch(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    if (m.Msg == WM_PAINT) return Paint();
    // New line breaks can move any part of the text, so the whole client area is repainted; the
    // message still goes on to TForm.
    if (m.Msg == WM_SIZE) InvalidateRect(Handle(), nullptr, TRUE);
    TForm::Dispatch(Message);
}

void TFormErrorView::Paint() {
    plush::ScopedPaint paint(Handle());
    const HDC dc = paint.Dc();
    // Selected before any measuring, since the line height and Wrap both depend on the font in dc.
    // Declared after paint, the guard is destroyed before it.
    plush::ScopedSelectObject font(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clWindowText)));
    RECT client{};
    GetClientRect(Handle(), &client);
    SIZE cell{};
    GetTextExtentPoint32A(dc, "Ag", 2, &cell);
    const int lineHeight = cell.cy + 3;

    std::vector<std::string> lines = {"The form does not read.", "File: " + FFileName};
    if (FLine > 0) lines.push_back("Line: " + std::to_string(FLine));
    lines.push_back("");
    // The margin is taken off both sides: a client width of 480 leaves 456 pixels for the text.
    for (std::string& l : Wrap(dc, FReason, client.right - 2 * kMargin))
        lines.push_back(std::move(l));
    lines.push_back("");
    lines.push_back("It is read again when the file changes.");
    int y = kMargin;
    for (const std::string& line : lines) {
        TextOutA(dc, kMargin, y, line.c_str(), static_cast<int>(line.size()));
        y += lineHeight;
    }
}
