// The class registry: the classes a form description may name, and the design
// palette that components' Register functions fill.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/core/TObject.h"

// Registering a class again is a no-op; another class under a taken name raises EFilerError.
void RegisterClass(TClass AClass);
void RegisterClasses(std::initializer_list<TClass> Classes);
void UnRegisterClass(TClass AClass);
TClass GetClass(std::string_view Name);  // case-insensitive; null when not registered
TClass FindClass(std::string_view Name); // raises EClassNotFound "Class %s not found"

struct TPaletteEntry {
    std::string Page;
    TClass ComponentClass;
};

// Places classes on a palette page (and registers them) for a design environment.
void RegisterComponents(const std::string& Page, std::initializer_list<TClass> Classes);
const std::vector<TPaletteEntry>& PaletteEntries();
