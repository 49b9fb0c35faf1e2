#pragma once

#include "platform/cloud_drive.h"

namespace platform {

/// Keeps the uploads in the data folder, as drive/<folder>/<file's id>_<name>. No name can lead out of it.
class SandboxCloudDrive final : public CloudDrive {
public:
    void CreateFile(const std::string& folderId, const std::string& name, const std::string& content,
                    std::function<void(std::optional<DriveFile>)> onDone) override;
};

}  // namespace platform
