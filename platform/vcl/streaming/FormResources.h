// Form descriptions by resource name (a form class's name in capitals, "TFORM1"):
// embedded into the program at build time, or replaced by a file named at run time.
#pragma once

#include <string>
#include <string_view>

struct TFormResource {
    std::string Text;      // the description in the text form syntax
    std::string Source;    // what errors name: the file it came from
    bool FromFile = false; // Source is a file to read when the form is made
};

// Registering again under the same name replaces the description.
void RegisterFormResource(const std::string& ResourceName, std::string_view Text, const std::string& Source);
// The form is read from this file instead of its built-in description.
void OverrideFormResource(const std::string& ResourceName, const std::string& Path);
void UnRegisterFormResource(const std::string& ResourceName);
// Null when nothing is registered under the name (case ignored).
const TFormResource* FindFormResource(std::string_view ResourceName);
