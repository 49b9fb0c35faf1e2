/*
 * Appends a line to a journal and moves the file aside once it has passed 4 MiB (4 << 20 is
 * 4,194,304 bytes), replacing the previous ".old" file.
 */
#include "platform/desktop/journal_file.h"

#include <system_error>

#include "platform/desktop/warning.h"
#include "platform/files.h"

namespace platform {

void JournalFile::operator()(const std::string& line) const {
    constexpr std::uintmax_t kFullSize = 4 << 20;
    try {
        AppendLine(path, line);
        if (std::filesystem::file_size(path) > kFullSize) std::filesystem::rename(path, path.string() + ".old");
    } catch (const std::system_error& error) {
        Warn(error.what());
    }
}

}  // namespace platform
