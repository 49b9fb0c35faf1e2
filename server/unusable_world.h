#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace server {

/// A world file that is there but cannot be played on. The server has written nothing to it, so whatever the player
/// does with it next, nothing of it has been lost on our side.
class UnusableWorld : public std::runtime_error {
public:
    enum class Cause {
        /// Not a database, a damaged one, or one cut short.
        Damaged,
        /// The server may not read it, or may not change it.
        Forbidden,
        /// Another program holds it locked.
        InUse,
    };

    UnusableWorld(std::filesystem::path file, Cause cause, const std::string& detail);

    const std::filesystem::path file;
    const Cause cause;
};

}  // namespace server
