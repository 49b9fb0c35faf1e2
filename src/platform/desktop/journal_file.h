#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Appends lines to a file. A full file is moved to "<name>.old", so the two together stay within a few megabytes.
struct JournalFile {
    void operator()(const std::string& line) const;

    std::filesystem::path path;
};

}  // namespace platform
