// The controls made in code, without a form file: a text combo with skins of its own, a
// picture-item combo and a colour combo that borrow them, and a handler on the colour combo.
//
//   codecombos                                  a window on the screen
//   codecombos --headless [--script FILE] --screenshot PNG
//                                               on a virtual screen: replays the script,
//                                               writes the screen and ends
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "components/PlushCComboBox.h"
#include "components/PlushComboBox.h"
#include "components/PlushIComboBox.h"
#include "platform/display/Script.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/core/MetaClass.h"

namespace {

const std::string kResources = PLUSH_RESOURCE_DIR;

} // namespace

class TCodeForm : public TForm {
    PLUSH_CLASS(TCodeForm)

  public:
    explicit TCodeForm(TComponent* Owner) : TForm(Owner) {
        SetCaption("Combos made in code");
        SetBorderStyle(bsSingle);
        SetBounds(200, 120, 480, 100);
        SetClientWidth(480);
        SetClientHeight(64);

        // The text combo carries the skins: edit field, button and highlighted row.
        Fruit = new TPlushComboBox(this);
        Fruit->SetParent(this);
        Fruit->SetBounds(16, 18, 137, 27);
        Fruit->EditBitmap()->LoadFromFile(kResources + "/skins/editA.bmp");
        Fruit->ButtonBitmap()->LoadFromFile(kResources + "/skins/button.bmp");
        Fruit->ItemBitmap()->LoadFromFile(kResources + "/skins/item.bmp");
        Fruit->SetComboStyle(ccsDropDownList);
        Fruit->EditMargin()->SetCX(14);
        Fruit->EditMargin()->SetCY(6);
        Fruit->SetItemMargin(3);
        for (const char* name : {"Apple", "Cherry", "Pear", "Plum"})
            Fruit->Items()->Add(name);
        Fruit->SetItemIndex(2);

        // Rows of their own heights, some with a picture; the skins are the text combo's.
        Places = new TPlushIComboBox(this);
        Places->SetParent(this);
        Places->SetBounds(168, 18, 137, 27);
        Places->SetPrototype(Fruit);
        Places->SetComboStyle(ccsDropDownList);
        Places->EditMargin()->SetCX(14);
        Places->EditMargin()->SetCY(6);
        for (const auto& [text, picture, height] :
             {std::tuple{"Desk", "computer.ico", 38}, std::tuple{"Shelf", "books.ico", 22},
              std::tuple{"Box", "", 20}}) {
            auto* item = static_cast<TCPlushItem*>(Places->PlushItems()->Add());
            item->SetText(text);
            item->SetHeight(height);
            if (*picture) item->Picture()->LoadFromFile(kResources + "/pictures/" + picture);
        }
        Places->SetItemIndex(0);

        Colours = new TPlushCComboBox(this);
        Colours->SetParent(this);
        Colours->SetBounds(320, 18, 145, 27);
        Colours->SetPrototype(Fruit);
        Colours->EditMargin()->SetCX(14);
        Colours->EditMargin()->SetCY(6);
        Colours->SetStyle({cbStandardColors, cbExtendedColors, cbPrettyNames});
        Colours->SetSelected(clNavy);
        Colours->FOnChange = [this](TObject*) { ColoursChange(); };

        // What the form reader does once a form is read: each control takes its final
        // settings (its skins' sizes, its windows' procedures), the prototype first.
        for (TComponent* control : {static_cast<TComponent*>(Fruit), static_cast<TComponent*>(Places),
                                    static_cast<TComponent*>(Colours)})
            control->Loaded();
    }

  private:
    void ColoursChange() {
        std::printf("codecombos: %s in %s\n", Fruit->Text().c_str(),
                    Colours->ColorNames(Colours->ItemIndex()).c_str());
        std::fflush(stdout);
    }

    TPlushComboBox* Fruit = nullptr;
    TPlushIComboBox* Places = nullptr;
    TPlushCComboBox* Colours = nullptr;
};

PLUSH_DEFINE_CLASS(TCodeForm, TForm)

namespace {

TCodeForm* CodeForm = nullptr;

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
        std::fprintf(stderr, "usage: codecombos [--headless [--script FILE] --screenshot PNG]\n");
        return 2;
    }
    std::vector<plush::display::ScriptAction> script;
    if (options.headless) {
        try {
            if (!options.script.empty()) script = plush::display::LoadScript(options.script);
        } catch (const plush::display::ScriptError& e) {
            std::fprintf(stderr, "codecombos: %s\n", e.what());
            return 2;
        }
        plush::user::SetDisplay(std::make_unique<plush::display::HeadlessDisplay>());
    } else {
        std::string error;
        auto display = plush::display::SdlDisplay::Open(error);
        if (!display) {
            std::fprintf(stderr, "codecombos: no display (%s); try --headless --screenshot FILE\n",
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
                std::fprintf(stderr, "codecombos: %s\n", e.what());
                result = 1;
            }
            Application->Terminate();
        };
    }
    try {
        Application->Initialize();
        Application->CreateForm(&TCodeForm::StaticClass(), &CodeForm);
        Application->Run();
    } catch (const Exception& e) {
        std::fprintf(stderr, "codecombos: %s\n", e.Message().c_str());
        result = 1;
    }
    Application->DestroyComponents();
    return result;
}
