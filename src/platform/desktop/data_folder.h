#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The folder where the game keeps everything, held by one process at a time for as long as this object lives.
class DataFolder {
public:
    /// "zandor" in the user's XDG data folder.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws, with a sentence for the player, when it cannot be used or another copy
    /// of the game holds it.
    explicit DataFolder(std::filesystem::path folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return path; }

    /// Each server gets device storage of its own, so none is ever sent another's tokens. An empty address stands for
    /// the built-in server, whose port changes between runs.
    std::filesystem::path DeviceStorage(std::string_view serverUrl) const;

private:
    std::filesystem::path path;
    int lockFile = -1;
};

}  // namespace platform
