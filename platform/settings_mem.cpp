// The native build's settings store: one map per process. The programs only
// run on Windows; this serves the portable code's tests.
#include <map>
#include <tuple>

#include "platform/settings.h"

namespace ts {
namespace {
using Key = std::tuple<std::string, std::string, std::string>;
std::map<Key, std::string>& Store() {
  static std::map<Key, std::string> store;
  return store;
}
Key MakeKey(std::string_view app, std::string_view section, std::string_view key) {
  return {std::string(app), std::string(section), std::string(key)};
}
}  // namespace

std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
  auto it = Store().find(MakeKey(app, section, key));
  return it == Store().end() ? std::string(defaultValue) : it->second;
}

void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value) {
  Store()[MakeKey(app, section, key)] = std::string(value);
}

void DeleteSetting(std::string_view app, std::string_view section, std::string_view key) {
  Store().erase(MakeKey(app, section, key));
}

}  // namespace ts
