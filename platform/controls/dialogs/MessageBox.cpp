// MessageBoxA: the headless echo on standard error, then the dialog.
#include "platform/controls/dialogs/MessageBox.h"

#include <cstdio>
#include <string>

#include "platform/controls/dialogs/MessageBoxDialog.h"
#include "platform/display/Display.h"
#include "platform/user/User.h"

namespace {

// One line: line breaks become spaces (a CR LF pair one space).
std::string OneLine(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

// With nobody to read the dialog, its text goes where a log reader finds it.
bool NobodyToAnswer() {
    return !plush::user::CurrentDisplay().HasPerson();
}

} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    std::string message = text ? text : "";
    std::string title = caption ? caption : "Error";
    if (NobodyToAnswer()) {
        std::string line = "MessageBox: " + OneLine(title) + ": " + OneLine(message) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    }
    plush::controls::MessageBoxDialog dialog(std::move(message), std::move(title), type);
    return dialog.Run(owner);
}
