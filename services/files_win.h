#pragma once
// File and path helpers that ask the file system. None of them fails: the
// file test answers false, the others come back "".
#include <string>

namespace ts {

// True when a directory listing of `path` with every attribute (folders,
// hidden and system entries included) yields a name: an existing file or
// folder, or anything matching a pattern with * or ?. A path ending in "\"
// lists that folder; "\" alone and "" are false; any error is false. A
// name without a pattern is answered by PathExists, as its listing would be.
bool FileExists(const std::wstring& path);
// The same for a path held as a code page 1252 text.
bool FileExists(const std::string& path);

// True when a file or folder of exactly this name exists (no patterns):
// one attribute query, quiet about drives without media, for a test that
// runs every tick (the quit file). Any error is false.
bool PathExists(const std::wstring& path);

// The affiliate id from "affil.txt" beside the running program; "" when there
// is none or it is not a plain id (see ParseAffiliateId).
std::string ReadAffiliateId();

// The long form of a full path "X:\..." with every name as the file system
// stores it; "" when some part does not exist.
std::string ExpandShortPath(const std::string& path);

}  // namespace ts
