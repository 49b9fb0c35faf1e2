#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/credential_store.h"

namespace platform {

/// Keeps secrets in the keyring. Once that fails it warns and, for the rest of the run, uses files that only the user
/// can read.
///
/// The keyring's secret wins over a file's, so a run during which it stayed locked does not cost a guest their account.
class DesktopCredentials final : public CredentialStore {
public:
    DesktopCredentials(std::unique_ptr<CredentialStore> keyring, std::filesystem::path folder);

    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;
    void Delete(const std::string& name) override;

private:
    template <class Use>
    bool TryKeyring(Use use);
    std::optional<std::string> Load(const std::string& name);
    std::filesystem::path FileOf(const std::string& name) const;

    std::unique_ptr<CredentialStore> keyring;
    std::filesystem::path folder;
    /// Spares the keyring repeated questions, and keeps the run's login should the keyring go away.
    std::map<std::string, std::optional<std::string>> known;
};

}  // namespace platform
