// The class library's message texts, shared by the classes that raise them.
#pragma once

// Holds the message texts as inline constants, so the units that include them share one
// definition. The placeholders fix the number, kind and order of the arguments that the raising
// code has to supply.
inline constexpr const char* SListIndexError = "List index out of bounds (%d)";
inline constexpr const char* SInsertLineError = "Unable to insert a line";
inline constexpr const char* SDuplicateString = "String list does not allow duplicates";
inline constexpr const char* SSortedListError = "Operation not allowed on sorted list";
inline constexpr const char* SAssignError = "Cannot assign a %s to a %s";
inline constexpr const char* SDuplicateName = "A component named %s already exists";
inline constexpr const char* SInvalidName = "'%s' is not a valid component name";
inline constexpr const char* SClassNotFound = "Class %s not found";
inline constexpr const char* SDuplicateClass = "A class named %s already exists";
// Format passes its whole format string here, not only the directive that failed.
inline constexpr const char* SInvalidFormat = "Format '%s' invalid or incompatible with argument";
inline constexpr const char* SInvalidInteger = "'%s' is not a valid integer value";
inline constexpr const char* SInvalidFloat = "'%s' is not a valid floating point value";
// Raised when a class record has no factory for the kind of object requested.
inline constexpr const char* SNotAComponentClass = "Class %s cannot be created";
