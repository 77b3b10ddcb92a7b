#pragma once
// What the files of the forms share among themselves (not for the programs).
#include <windows.h>

namespace ts::detail {

// The window property that leads from a control's window to its Control.
inline constexpr wchar_t kControlProp[] = L"TsControl";

}  // namespace ts::detail
