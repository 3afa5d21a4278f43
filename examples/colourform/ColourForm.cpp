// A form of one's own, read from its own file: a colour combo and a text combo, and one
// event handler in code. The colour picked shows by name in the text combo and on standard
// output.
//
//   colourform                                  a window on the screen
//   colourform --headless [--script FILE] --screenshot PNG
//                                               on a virtual screen: replays the script,
//                                               writes the screen and ends
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "components/PlushCComboBox.h"
#include "components/PlushComboBox.h"
#include "platform/display/Script.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/graphics/PictureResources.h"
#include "platform/vcl/streaming/FormResources.h"

class TColourForm : public TForm {
    PLUSH_CLASS(TColourForm)

  public:
    explicit TColourForm(TComponent* Owner) : TForm(Owner) {
        // The classes the description names, then the description registered as TCOLOURFORM.
        RegisterClasses({&TPlushComboBox::StaticClass(), &TPlushCComboBox::StaticClass()});
        ReadDescription();
    }

    // Filled by the reader with the components of the same names.
    TPlushCComboBox* ColourCombo = nullptr;
    TPlushComboBox* NameCombo = nullptr;

    // OnChange of ColourCombo, named in the form file.
    void ColourComboChange(TObject*) {
        const std::string name = ColourCombo->ColorNames(ColourCombo->ItemIndex());
        NameCombo->SetText(name);
        // A colour holds blue, green, red from the high byte down.
        const unsigned colour = static_cast<unsigned>(ColourCombo->Selected());
        std::printf("colourform: picked %s (#%02X%02X%02X)\n", name.c_str(), colour & 0xFF,
                    (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        std::fflush(stdout);
    }
};

PLUSH_DEFINE_CLASS(
    TColourForm, TForm,
    {.Methods = {PublishMethod<TColourForm>("ColourComboChange", &TColourForm::ColourComboChange)},
     .Fields = {PublishField<TColourForm, TPlushCComboBox>("ColourCombo", &TColourForm::ColourCombo),
                PublishField<TColourForm, TPlushComboBox>("NameCombo", &TColourForm::NameCombo)}})

namespace {

TColourForm* ColourForm = nullptr;

struct Options {
    bool headless = false;
    std::string script;
    std::string screenshot;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--script" && i + 1 < argc)
            options.script = argv[++i];
        else if (arg == "--screenshot" && i + 1 < argc)
            options.screenshot = argv[++i];
        else
            return false;
    }
    return !options.headless || !options.screenshot.empty();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: colourform [--headless [--script FILE] --screenshot PNG]\n");
        return 2;
    }
    // The form file lies beside the program; its pictures are the installed built-in ones.
    const std::filesystem::path formFile =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "ColourForm.dfm";
    std::ifstream in(formFile);
    if (!in) {
        std::fprintf(stderr, "colourform: cannot read %s\n", formFile.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    RegisterFormResource("TCOLOURFORM", text.str(), formFile.string());
    SetPictureResourceDirectory(PLUSH_RESOURCE_DIR);

    std::vector<plush::display::ScriptAction> script;
    if (options.headless) {
        try {
            if (!options.script.empty()) script = plush::display::LoadScript(options.script);
        } catch (const plush::display::ScriptError& e) {
            std::fprintf(stderr, "colourform: %s\n", e.what());
            return 2;
        }
        plush::user::SetDisplay(std::make_unique<plush::display::HeadlessDisplay>());
    } else {
        std::string error;
        auto display = plush::display::SdlDisplay::Open(error);
        if (!display) {
            std::fprintf(stderr, "colourform: no display (%s); try --headless --screenshot FILE\n",
                         error.c_str());
            return 1;
        }
        plush::user::SetDisplay(std::move(display));
    }

    int result = 0;
    if (options.headless) {
        // Once the form is up and every message handled: the script, the picture, the end.
        Application->FOnIdle = [&](TObject*, bool&) {
            if (Application->Terminated()) return;
            try {
                const HWND window = Application->MainForm()->Handle();
                plush::user::RunScript(script, window, options.script);
                plush::user::RunScript(
                    {{.kind = plush::display::ScriptActionKind::Shot, .text = options.screenshot}}, window,
                    "--screenshot");
            } catch (const std::exception& e) {
                std::fprintf(stderr, "colourform: %s\n", e.what());
                result = 1;
            }
            Application->Terminate();
        };
    }
    try {
        Application->Initialize();
        Application->CreateForm(&TColourForm::StaticClass(), &ColourForm);
        Application->Run();
    } catch (const Exception& e) {
        std::fprintf(stderr, "colourform: %s\n", e.Message().c_str());
        result = 1;
    }
    Application->DestroyComponents();
    return result;
}
