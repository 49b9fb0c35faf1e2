#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole file; nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a file that only its owner can read. A process killed meanwhile leaves the old file or the new one.
/// Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Adds a line to a file that only its owner can read. Throws std::system_error.
void AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace platform
