// The painted labels by window handle. Handles carry a generation, so a label never passes to a
// later window that takes a gone one's slot; gone windows' labels are dropped as labels are set.
#include "platform/controls/core/ControlLabels.h"

#include <unordered_map>

#include "platform/user/User.h"

namespace plush::controls {

namespace {

std::unordered_map<HWND, std::string>& Labels() {
    static std::unordered_map<HWND, std::string> labels;
    return labels;
}

} // namespace

void SetControlLabel(HWND control, const std::string& label) {
    auto& labels = Labels();
    std::erase_if(labels, [](const auto& entry) { return !IsWindow(entry.first); });
    if (label.empty() || !IsWindow(control))
        labels.erase(control);
    else
        labels[control] = label;
}

std::string ControlLabel(HWND control) {
    if (!IsWindow(control)) return {};
    auto it = Labels().find(control);
    return it == Labels().end() ? std::string() : it->second;
}

} // namespace plush::controls
