/*
 * Builds the message of the exception for a world file that cannot be opened.
 */
#include "server/unusable_world.h"

#include <fmt/format.h>

namespace server {

// The base class is initialised first, so the message reads `file` before it is moved into the
// member.
UnusableWorld::UnusableWorld(std::filesystem::path file, Cause cause, const std::string& detail)
    : std::runtime_error(
          fmt::format("the world in {} cannot be opened ({}); it has been left as it was", file.string(), detail)),
      file(std::move(file)),
      cause(cause) {}

}  // namespace server
