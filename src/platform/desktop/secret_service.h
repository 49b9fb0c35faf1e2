#pragma once

#include <optional>
#include <string>

#include "platform/credential_store.h"

namespace platform {

/// The desktop's keyring. A call that fails or takes too long throws std::runtime_error.
class SecretService final : public CredentialStore {
public:
    /// Secrets of different devices are kept apart.
    explicit SecretService(std::string deviceId) : deviceId(std::move(deviceId)) {}

    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;
    void Delete(const std::string& name) override;

private:
    std::string deviceId;
};

}  // namespace platform
