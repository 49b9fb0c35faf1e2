/*
 * Stores each secret in the keyring or, once that has failed, in a file of its own in the given
 * folder. Each operation tries the keyring through TryKeyring and then settles what happens to the
 * file. Answers are remembered in a map, so Read loads a name at most once per object.
 */
#include "platform/desktop/desktop_credentials.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/desktop/warning.h"
#include "platform/files.h"
#include "platform/form.h"

namespace platform {

DesktopCredentials::DesktopCredentials(std::unique_ptr<CredentialStore> keyring, std::filesystem::path folder)
    : keyring(std::move(keyring)), folder(std::move(folder)) {}

template <class Use>
bool DesktopCredentials::TryKeyring(Use use) {
    // Null from the start or after the first failure, which is what limits the warning to one per
    // run.
    if (!keyring) return false;
    try {
        use();
        return true;
    } catch (const std::runtime_error& error) {
        Warn(fmt::format("No keyring is available ({}), so the login is kept in a private file in {}", error.what(),
                         folder.string()));
        keyring.reset();
        return false;
    }
}

std::optional<std::string> DesktopCredentials::Read(const std::string& name) {
    // A missing secret is remembered too, as an empty optional.
    if (!known.contains(name)) known[name] = Load(name);
    return known[name];
}

void DesktopCredentials::Write(const std::string& name, const std::string& secret) {
    if (TryKeyring([&] { keyring->Write(name, secret); })) {
        // A file left from a run without a keyring would now be out of date. Removing one that
        // does not exist is no error.
        std::filesystem::remove(FileOf(name));
    } else {
        ReplaceFile(FileOf(name), secret);
    }
    known[name] = secret;
}

void DesktopCredentials::Delete(const std::string& name) {
    TryKeyring([&] { keyring->Delete(name); });
    std::filesystem::remove(FileOf(name));
    known[name] = std::nullopt;
}

std::optional<std::string> DesktopCredentials::Load(const std::string& name) {
    std::optional<std::string> secret;
    TryKeyring([&] { secret = keyring->Read(name); });
    // Reached with no secret both when the keyring failed and when it works but does not know the
    // name.
    return secret ? secret : ReadFile(FileOf(name));
}

std::filesystem::path DesktopCredentials::FileOf(const std::string& name) const {
    return folder / (FormEncode(name) + ".secret");
}

}  // namespace platform
