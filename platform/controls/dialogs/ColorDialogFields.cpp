// The typed fields. Each edit is checked as it happens: a value in range is
// taken at once, a text still on its way (empty, "#12") changes nothing yet,
// and anything else (letters, a sign, a number out of range, an over-long
// paste) is undone, the field keeping its last text. A field left with a
// text on its way shows the held value again.
#include <algorithm>
#include <string>

#include "platform/controls/dialogs/ColorDialogWindow.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "platform/win32/ScopedValue.h"

namespace plush::controls {

namespace {

int MaxOf(int field) {
    switch (field) {
    case kHueField:
        return kHueMax;
    case kSatField:
        return kSatMax;
    case kLumField:
        return kLumMax;
    default:
        return 255;
    }
}

std::string TextOf(HWND h) {
    int n = GetWindowTextLengthA(h);
    std::string text(static_cast<std::size_t>(std::max(n, 0)) + 1, '\0');
    int got = GetWindowTextA(h, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return text;
}

} // namespace

int ColorDialogWindow::FieldOf(HWND hwnd) const {
    if (!hwnd) return -1;
    auto it = std::find(m_fields.begin(), m_fields.end(), hwnd);
    return it == m_fields.end() ? -1 : static_cast<int>(it - m_fields.begin());
}

std::string ColorDialogWindow::CanonicalText(int field) const {
    switch (field) {
    case kHueField:
        return std::to_string(m_hsl.hue);
    case kSatField:
        return std::to_string(m_hsl.sat);
    case kLumField:
        return std::to_string(m_hsl.lum);
    case kRedField:
        return std::to_string(GetRValue(m_rgb));
    case kGreenField:
        return std::to_string(GetGValue(m_rgb));
    case kBlueField:
        return std::to_string(GetBValue(m_rgb));
    default:
        return HtmlText(m_rgb);
    }
}

void ColorDialogWindow::WriteField(int field, const std::string& text) {
    HWND h = Field(field);
    m_fieldText[static_cast<std::size_t>(field)] = text;
    if (!h || TextOf(h) == text) return;
    ScopedValue writing(m_writing, true);
    SetWindowTextA(h, text.c_str());
}

void ColorDialogWindow::OnFieldChanged(int field) {
    if (m_writing) return;
    HWND h = Field(field);
    std::string text = TextOf(h);
    FieldCheck check = field == kHtmlField ? CheckHtmlText(text) : CheckNumberText(text, MaxOf(field));
    if (check.verdict == FieldVerdict::Refuse) {
        // Undo the edit; the caret goes back by what the edit added.
        const std::string& kept = m_fieldText[static_cast<std::size_t>(field)];
        DWORD caret = 0;
        SendMessageA(h, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
        long grown = static_cast<long>(text.size()) - static_cast<long>(kept.size());
        long at =
            std::clamp(static_cast<long>(caret) - std::max(grown, 0L), 0L, static_cast<long>(kept.size()));
        {
            ScopedValue writing(m_writing, true);
            SetWindowTextA(h, kept.c_str());
        }
        SendMessageA(h, EM_SETSEL, static_cast<WPARAM>(at), at);
        return;
    }
    m_fieldText[static_cast<std::size_t>(field)] = text;
    if (check.verdict == FieldVerdict::Pending) return;
    m_chosenCell = -1;
    switch (field) {
    case kHueField:
        return SetHsl({check.value, m_hsl.sat, m_hsl.lum}, field);
    case kSatField:
        return SetHsl({m_hsl.hue, check.value, m_hsl.lum}, field);
    case kLumField:
        return SetHsl({m_hsl.hue, m_hsl.sat, check.value}, field);
    case kRedField:
        return SetRgb(RGB(static_cast<BYTE>(check.value), GetGValue(m_rgb), GetBValue(m_rgb)), field);
    case kGreenField:
        return SetRgb(RGB(GetRValue(m_rgb), static_cast<BYTE>(check.value), GetBValue(m_rgb)), field);
    case kBlueField:
        return SetRgb(RGB(GetRValue(m_rgb), GetGValue(m_rgb), static_cast<BYTE>(check.value)), field);
    default:
        return SetRgb(static_cast<COLORREF>(check.value), field);
    }
}

// Leaving a field shows the held value in its usual form ("" and "#12" give way to it, "007" reads 7).
void ColorDialogWindow::OnFieldLeft(int field) {
    if (IsWindow(Field(field))) WriteField(field, CanonicalText(field));
}

} // namespace plush::controls
