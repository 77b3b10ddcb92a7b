#pragma once
// The layout data file on Windows: read by its wide path, since the program's
// folder may hold names outside code page 1252.
#include <string>

#include "reading/table_layout.h"

namespace ts {

// Reads and parses the file at path (see ParseTableLayoutFile); an unreadable
// file is an error naming it. Errors name the path in code page 1252.
bool LoadTableLayoutFile(const std::wstring& path, TableLayoutSet& out, std::string& error);

// The data file in folder (with or without its trailing backslash); "" for
// the folder of the running program.
std::wstring TableLayoutFilePath(const std::wstring& folder = {});

}  // namespace ts
