#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct DriveFile {
    std::string id;
    std::string name;
    std::size_t size = 0;
    /// Unix time.
    std::int64_t createdTime = 0;
};

/// Stores files where the developers can read them.
class CloudDrive {
public:
    virtual ~CloudDrive() = default;

    /// Never replaces a file of the same name. `onDone` gets nothing when the upload has failed.
    virtual void CreateFile(const std::string& folderId, const std::string& name, const std::string& content,
                            std::function<void(std::optional<DriveFile>)> onDone) = 0;
};

}  // namespace platform
