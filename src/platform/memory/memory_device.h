/*
 * Keeps a device and its services in memory, where a test prepares their state and reads it back
 * through public members. Nothing is meant to outlast its object: the device deletes its folder,
 * and the rest are plain members.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/address_opener.h"
#include "platform/clipboard.h"
#include "platform/credential_store.h"
#include "platform/device.h"
#include "platform/memory/temporary_folder.h"
#include "platform/preferences.h"

namespace platform {

/// A made-up phone whose data folder lasts as long as it does.
class MemoryDevice final : public Device {
public:
    MemoryDevice();

    std::vector<NetworkAddress> NetworkAddresses() const override { return addresses; }
    bool SupportsIPv6() const override { return true; }
    bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) override;

    std::vector<NetworkAddress> addresses = {{"127.0.0.1"}, {"::1", true}};
    // Empty at first, so RequestAdvertisingId() returns false until a test sets it.
    std::optional<AdvertisingId> advertisingId;

private:
    // Deletes the folder in its destructor, so a copied dataFolder path is of use only while the
    // device lives.
    TemporaryFolder folder;
};

// The base class reads and writes its own map, so values survive without Store() for as long as
// this object does.
class MemoryPreferences final : public Preferences {
    void Store(const Values&) override {}
};

class MemoryCredentials final : public CredentialStore {
public:
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override { secrets[name] = secret; }
    void Delete(const std::string& name) override { secrets.erase(name); }

    std::map<std::string, std::string> secrets;
};

class MemoryOpener final : public AddressOpener {
public:
    // In the order they were shown, repeats included.
    std::vector<std::string> opened;

private:
    bool Show(const std::string& url) override;
};

class MemoryClipboard final : public Clipboard {
public:
    void SetText(const std::string& copied) override { text = copied; }

    std::string text;
};

}  // namespace platform
