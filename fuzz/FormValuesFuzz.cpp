// The demo's valid description with its values changed: a byte-level fuzzer
// seldom reaches the ranges that matter (sizes near the integer limits,
// negative extents, long strings), so the input chooses which values to
// replace and by what, and the rest of the form stays well formed. Each
// combo of a form that reads has its list opened by the pointer, scrolled,
// walked with the keys and closed, so that the values reach the lists too.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzDemo.h"
#include "platform/display/Script.h"
#include "platform/user/ScriptRunner.h"
#include "platform/vcl/controls/TCustomComboBox.h"

namespace {

// The byte stream the fuzzer gives, read a piece at a time; 0 once it runs out.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    std::uint32_t Take(int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | (m_pos < m_size ? m_data[m_pos++] : 0);
        return v;
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

struct ValueLine {
    std::size_t begin, end; // the value's span in the text
    bool integer;
};

std::vector<ValueLine> FindValues(const std::string& text) {
    std::vector<ValueLine> values;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::size_t eq = text.find(" = ", lineStart);
        if (eq != std::string::npos && eq < lineEnd) {
            const std::size_t begin = eq + 3;
            const std::string value = text.substr(begin, lineEnd - begin);
            const bool integer =
                !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
            const bool quoted = value.size() >= 2 && value.front() == '\'' && value.back() == '\'';
            if (integer || quoted) values.push_back({begin, lineEnd, integer});
        }
        lineStart = lineEnd + 1;
    }
    return values;
}

std::string IntegerValue(Input& in) {
    static const long long picks[] = {
        INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, -(1 << 29), 1 << 29, -(1 << 30), 1 << 30, 0, -1, 1, 2, 3,
        6,       65535,   65536,       32767,       -32768,     100000,  -100000,    1000000};
    const std::uint32_t choice = in.Take(1);
    if (choice < 200) return std::to_string(picks[choice % (sizeof picks / sizeof picks[0])]);
    return std::to_string(static_cast<std::int32_t>(in.Take(4)));
}

std::string StringValue(Input& in) {
    const std::uint32_t length = in.Take(2) % 4096;
    const char fill = static_cast<char>('A' + in.Take(1) % 26);
    return "'" + std::string(length, fill) + "'";
}

// Opens each combo's list where its button is, then walks and closes it.
void OpenEveryList(TForm1& form) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* combo = dynamic_cast<TCustomComboBox*>(form.Components(i));
        if (!combo || !combo->HandleAllocated()) continue;
        const long long x = 1ll * combo->Left() + combo->Width() - 4;
        const long long y = 1ll * combo->Top() + combo->Height() / 2;
        const std::string script = "click " + std::to_string(x) + " " + std::to_string(y) +
                                   "\nwheel -2\nkey End\nkey PageUp\nmove " + std::to_string(x - 20) + " " +
                                   std::to_string(y + 40) +
                                   "\nkey Escape\nkey Alt+Down\nkey Down\nkey Return\n";
        try {
            plush::user::RunScript(plush::display::ParseScript(script, "lists.script"), form.Handle(),
                                   "lists.script");
        } catch (const plush::display::ScriptError&) {
            // a position out of the script's range, or the window gone
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string demo(plush::fuzz::DemoDescription());
    static const std::vector<ValueLine> values = FindValues(demo);
    if (values.empty() || size > 256) return -1;
    Input in(data, size);
    std::vector<std::pair<std::size_t, std::string>> changes; // value index → new text
    while (!in.Empty() && changes.size() < 8) {
        const std::size_t which = in.Take(2) % values.size();
        changes.emplace_back(which, values[which].integer ? IntegerValue(in) : StringValue(in));
    }
    std::string text = demo;
    // From the last value to the first, so that earlier offsets stay valid.
    for (std::size_t i = values.size(); i-- > 0;) {
        for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
            if (it->first != i) continue;
            text.replace(values[i].begin, values[i].end - values[i].begin, it->second);
            break;
        }
    }
    plush::fuzz::WithDemoForm(text, OpenEveryList);
    return 0;
}
