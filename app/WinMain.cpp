// The entry point: initialise the application object, make the main form, run
// the message loop; an error that escapes is shown in the application's error box.
#include "app/WinMain.h"
#include "app/Unit1.h"
#include "platform/vcl/controls/Forms.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        Application->Initialize();
        Application->CreateForm(&TForm1::StaticClass(), &Form1);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(&exception);
    } catch (...) {
        // Nothing of a foreign value is read: the box shows an empty message.
        try {
            throw Exception("");
        } catch (Exception& exception) {
            Application->ShowException(&exception);
        }
    }
    return 0;
}
