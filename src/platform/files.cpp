/*
 * Reads whole files and writes private ones through POSIX descriptors. Both writers go through one
 * class that opens in its constructor, closes in its destructor and throws errno as
 * std::system_error. Replacing works by way of a draft, while appending writes straight to the
 * target without a flush.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

class PrivateFile {
public:
    PrivateFile(std::filesystem::path file, int mode)
        : path(std::move(file)), descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0600)) {
        if (descriptor < 0) Fail();
    }
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;
    ~PrivateFile() { close(descriptor); }

    // write() may take only part of the bytes, so the loop drops what went out: with 6 of 10
    // written, the last 4 follow. A call interrupted by a signal (EINTR) is repeated.
    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const auto written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) Fail();
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void FlushToDisk() const {
        if (fsync(descriptor) != 0) Fail();
    }

private:
    [[noreturn]] void Fail() const {
        throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
    }

    // Must stay before the descriptor: members initialise in this order, and open() reads this
    // path.
    std::filesystem::path path;
    int descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // Opening a folder can succeed, hence the second test.
    if (!file || !std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path draft = path.string() + ".new";
    {
        const PrivateFile file(draft, O_TRUNC);
        file.Write(content);
        // Flushed before the rename, so that the target's name does not pass to content still
        // missing from the disk.
        file.FlushToDisk();
    }
    std::filesystem::rename(draft, path);
}

void AppendLine(const std::filesystem::path& path, std::string_view line) {
    PrivateFile(path, O_APPEND).Write(std::string(line) + '\n');
}

}  // namespace platform
