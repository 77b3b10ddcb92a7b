#pragma once
// ExtractTableName: the table's name cut out of its window title by the
// rules of the room's client family.
#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// Never empty: "Unknown" when nothing was found. keepLong false shortens a
// name of more than 30 characters to its first five, "..", its last 23.
// carbonTableName: the name the Carbon client's table pane shows (kept by
// the client window finders); the Carbon family's name does not come from
// the title. roomId: the table's room (the reading context's Room.RoomId).
std::string ExtractTableName(std::string_view title, int16_t roomId, bool keepLong,
                             std::string_view carbonTableName = {});

}  // namespace ts
