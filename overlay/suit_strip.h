#pragma once
// The suit strip imgSDCH (66 x 10): six suit symbols side by side, one cell
// each; the data bar and the top-hands window draw from it.
namespace ts {

inline constexpr int kSuitCellWidth = 11;
inline constexpr int kSuitCellHeight = 10;

}  // namespace ts
