#pragma once
// The simulated clients, one profile per client family that a test needs:
// where its program file lies (room identification looks at the path) and
// the script that builds its windows. All profiles are data in profiles.cpp.
#include <string_view>
#include <vector>

namespace ts::sim {

struct Profile {
  std::string_view key;
  // Where the tests copy the simulated client; {run} becomes a token unique
  // to the test process, so that parallel tests do not share a file.
  std::string_view exePath;
  // Commands run at start (script.h); the first window named "table" is the
  // table window unless the profile says otherwise in its comments.
  std::string_view script;
};

const std::vector<Profile>& AllProfiles();
const Profile* FindProfile(std::string_view key);

}  // namespace ts::sim
