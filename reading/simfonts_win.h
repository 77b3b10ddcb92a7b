#pragma once
// Makes the simulated client's font faces available to this process.
//
// Wine ships Tahoma (regular and bold) as files of its data folder, but a prefix does not always list them, and GDI then quietly
// substitutes another face. Every program that paints or renders with the
// fonts of simfonts.h (tools/tablesim, tools/glyphgen, the round-trip test)
// calls this once at start; it adds the files privately to the process.
// True when every face of simfonts.h is then available.
namespace ts {

bool AddSimFontFiles();

}  // namespace ts
