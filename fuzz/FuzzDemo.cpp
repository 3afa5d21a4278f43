// The demo form for fuzz targets.
#include "fuzz/FuzzDemo.h"

#include <memory>
#include <string>

#include "app/EmbeddedResources.h"
#include "app/FormPictures.h"
#include "platform/display/Script.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/streaming/FormResources.h"

namespace plush::fuzz {

// Supplies the demo's form text and runs one form through its whole life on a headless display.
// WithDemoForm resets the window system, installs the display and registers classes and
// description before constructing the form, which depends on them.
std::string_view DemoDescription() {
    return app::EmbeddedText("Unit1.dfm");
}

bool WithDemoForm(std::string_view description, const std::function<void(TForm1&)>& withForm) {
    // A static initialiser runs once per process, so later runs skip the picture setup.
    static const bool once = (app::UseEmbeddedPictures(), true);
    (void)once;
    user::ResetForTests();
    user::SetDisplay(std::make_unique<display::HeadlessDisplay>());
    RegisterStandardControlClasses();
    RegisterFormResource("TFORM1", description, "fuzz.dfm");
    bool read = true;
    // Stays null if the constructor throws, which makes the delete below a no-op.
    TForm1* form = nullptr;
    try {
        form = new TForm1(nullptr);
        form->Show();
        user::PumpUntilIdle();
        if (withForm) withForm(*form);
    } catch (const Exception&) {
        read = false;
    }
    // The form goes while its window system still exists; the reset comes last.
    delete form;
    SetMouseControl(nullptr);
    user::ResetForTests();
    return read;
}

void RunScriptOverDemo(std::string_view text, const char* name) {
    std::vector<display::ScriptAction> actions;
    try {
        actions = display::ParseScript(text, name);
    } catch (const display::ScriptError&) {
        return;
    }
    for (auto& a : actions)
        if (a.kind == display::ScriptActionKind::Shot || a.kind == display::ScriptActionKind::ClientShot)
            a.kind = display::ScriptActionKind::Wait;
    WithDemoForm(DemoDescription(), [&](TForm1& form) {
        try {
            user::RunScript(actions, form.Handle(), name);
        } catch (const display::ScriptError&) {
        }
    });
}

} // namespace plush::fuzz
