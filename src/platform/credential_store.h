#pragma once

#include <optional>
#include <string>

namespace platform {

/// Named secrets, kept where other users of the device cannot read them. Changes are stored at once.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Read(const std::string& name) = 0;
    virtual void Write(const std::string& name, const std::string& secret) = 0;
    virtual void Delete(const std::string& name) = 0;
};

}  // namespace platform
