// The states and styles of the skinned combo boxes, shared by the component,
// its face painter and its interaction table. Each is stored in one byte.
#pragma once

#include <cstdint>

enum EComboStyle : std::uint8_t { ccsDropDown, ccsDropDownList };
enum EEditState : std::uint8_t { edsNormal, edsActive };
enum EButtonState : std::uint8_t { btsNormal, btsHot };
