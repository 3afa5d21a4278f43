// Message texts of the controls, forms and the application object.
#pragma once

inline constexpr const char* SParentRequired = "Control '%s' has no parent window";
inline constexpr const char* SWindowCreate = "Error creating window of class %s";
inline constexpr const char* SWindowClass = "Error creating window class %s";
inline constexpr const char* SCannotFocus = "Cannot focus a disabled or invisible window";
inline constexpr const char* SNoFormDescription = "No form description for class %s";
