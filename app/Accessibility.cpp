// The class library's part in naming controls for assistive technology.
#include "app/Accessibility.h"

#include "platform/access/AccessibleTree.h"
#include "platform/access/Bridge.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/core/MetaClass.h"

namespace plush::app {

namespace {

// The caption of a component on the control's form whose FocusControl is the control.
std::string LabelOf(TControl* control) {
    TComponent* owner = control->Owner();
    if (!owner) return {};
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* c = owner->Components(i);
        const TPropInfo* focus = c->ClassType().FindProperty("FocusControl");
        const TPropInfo* caption = c->ClassType().FindProperty("Caption");
        if (!focus || focus->Kind != TPropKind::Component || !focus->GetObject || !caption ||
            !caption->GetStr)
            continue;
        if (focus->GetObject(*c) == control) return caption->GetStr(*c);
    }
    return {};
}

access::NameParts NamesOf(HWND hwnd) {
    TWinControl* control = TWinControl::FindControl(hwnd);
    if (!control) return {};
    return {LabelOf(control), control->Hint(), control->Name()};
}

} // namespace

void NameControlsForAccessibility() {
    access::SetNameSource(NamesOf);
}

void StartAccessibility() {
    NameControlsForAccessibility();
    access::StartBridge();
}

} // namespace plush::app
