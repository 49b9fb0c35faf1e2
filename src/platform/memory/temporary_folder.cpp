/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with the
 * object.
 */
#include "platform/memory/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {

TemporaryFolder::TemporaryFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "zandor-XXXXXX").string();
    // mkdtemp() replaces the X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of letting a destructor throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace platform
