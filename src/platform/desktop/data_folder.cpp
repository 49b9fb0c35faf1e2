/*
 * Claims one folder for one running game and derives the per-server device folders inside it. The
 * constructor creates the folder, opens a file named "lock" there and takes an exclusive flock on
 * it, which the object holds until its destructor closes the descriptor.
 */
#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <glib.h>

#include "platform/desktop/glib_text.h"

namespace platform {

std::filesystem::path DataFolder::DefaultPath() { return std::filesystem::path(g_get_user_data_dir()) / "zandor"; }

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
    if (g_mkdir_with_parents(path.c_str(), 0700) == 0) {
        // Close-on-exec matters because a flock belongs to the open file, so a child program that
        // inherited the descriptor would keep the folder locked after the game ends.
        lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    // Still -1 if creating the folder failed, so one check covers both steps and errno tells of
    // whichever went wrong.
    if (lockFile < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot use the data folder " + path.string());
    }
    // The system releases the lock when the process ends, however it ends.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws.
        close(lockFile);
        throw std::runtime_error(fmt::format(
            "Another copy of the game is using {}. Close it, or give this one its own --data-dir.", path.string()));
    }
}

DataFolder::~DataFolder() { close(lockFile); }

std::filesystem::path DataFolder::DeviceStorage(std::string_view serverUrl) const {
    while (serverUrl.ends_with('/')) serverUrl.remove_suffix(1);
    if (serverUrl.empty()) return path / "device";
    // Hashing turns any address into a valid folder name. Sixteen hex digits keep 64 bits of the
    // digest, and "play" and "play//" share one folder because the slashes are gone by now.
    const auto digest = TakeText(g_compute_checksum_for_string(G_CHECKSUM_SHA256, std::string(serverUrl).c_str(), -1));
    return path / ("device-" + digest.substr(0, 16));
}

}  // namespace platform
