/*
 * Saves an upload as a file on the device and reports the result through the mailbox. The file is
 * written during the CreateFile call itself; only the callback is put off.
 */
#include "platform/sandbox/sandbox_cloud_drive.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/base/time.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/mailbox.h"
#include "platform/random_token.h"
#include "platform/services.h"

namespace platform {
namespace {

// Turns path separators and other special characters into "_", then a leading dot too, so the
// result is a single path component: "../a b" becomes "_._a_b". The parameter is an unsigned char
// because isalnum is undefined for negative values.
std::string AsOneFileName(std::string name) {
    std::ranges::replace_if(name, [](unsigned char c) { return std::isalnum(c) == 0 && c != '-' && c != '.'; }, '_');
    if (name.starts_with('.')) name.front() = '_';
    return name;
}

std::optional<DriveFile> StoreUpload(const std::string& folderId, const std::string& name, const std::string& content) {
    constexpr std::size_t kIdLength = 8;
    // The id also starts the file's name, which keeps two uploads with the same name apart. `name`
    // stays as the caller gave it; only the name on disk is cleaned.
    const DriveFile file{.id = RandomGuid().substr(0, kIdLength),
                         .name = name,
                         .size = content.size(),
                         .createdTime = static_cast<std::int64_t>(engine::Time::UnixNow())};
    const auto folder = Current().device->dataFolder / "drive" / AsOneFileName(folderId);
    try {
        std::filesystem::create_directories(folder);
        ReplaceFile(folder / AsOneFileName(file.id + "_" + name), content);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    return file;
}

}  // namespace

void SandboxCloudDrive::CreateFile(const std::string& folderId, const std::string& name, const std::string& content,
                                   std::function<void(std::optional<DriveFile>)> onDone) {
    Current().mailbox->Post(std::bind_front(std::move(onDone), StoreUpload(folderId, name, content)));
}

}  // namespace platform
