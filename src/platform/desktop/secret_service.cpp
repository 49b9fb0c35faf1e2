/*
 * Reads, writes and deletes secrets through libsecret, each found by the pair of device identifier
 * and name. Every operation goes through CallKeyring, which runs the blocking call on another
 * thread, cancels it after a time limit and turns a GLib error into an exception.
 */
#include "platform/desktop/secret_service.h"

#include <chrono>
#include <future>
#include <stdexcept>

#include <libsecret/secret.h>

namespace platform {
namespace {

// The game stands still meanwhile, and a locked keyring would wait for its password for ever.
constexpr std::chrono::seconds kKeyringTimeout{2};

const SecretSchema kKeyringSchema = {
    .name = "game.zandor.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"device", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

template <class Call>
void CallKeyring(Call call) {
    const std::unique_ptr<GCancellable, decltype(&g_object_unref)> cancellable(g_cancellable_new(), g_object_unref);
    GError* failure = nullptr;
    auto done = std::async(std::launch::async, [&] { call(cancellable.get(), &failure); });
    // Cancelling makes the call return with an error, which is then thrown like any other.
    if (done.wait_for(kKeyringTimeout) == std::future_status::timeout) g_cancellable_cancel(cancellable.get());
    // Waits for the call to return even after cancelling, because it still uses the locals of this
    // function. Only then may failure be read.
    done.get();
    if (!failure) return;
    const std::string reason = failure->message;
    g_error_free(failure);
    throw std::runtime_error(reason);
}

}  // namespace

std::optional<std::string> SecretService::Read(const std::string& name) {
    std::optional<std::string> secret;
    CallKeyring([&](GCancellable* cancellable, GError** failure) {
        // The closing null ends the list of attribute names and values. A secret that does not
        // exist gives null without an error, so Read returns an empty optional and does not throw.
        gchar* found = secret_password_lookup_sync(&kKeyringSchema, cancellable, failure, "device", deviceId.c_str(),
                                                   "name", name.c_str(), nullptr);
        if (found) secret = found;
        secret_password_free(found);
    });
    return secret;
}

void SecretService::Write(const std::string& name, const std::string& secret) {
    CallKeyring([&](GCancellable* cancellable, GError** failure) {
        // The text with the name is only the label that keyring programs show. Storing again with
        // the same attributes replaces the old secret.
        secret_password_store_sync(&kKeyringSchema, SECRET_COLLECTION_DEFAULT, ("Zandor " + name).c_str(),
                                   secret.c_str(), cancellable, failure, "device", deviceId.c_str(), "name",
                                   name.c_str(), nullptr);
    });
}

void SecretService::Delete(const std::string& name) {
    CallKeyring([&](GCancellable* cancellable, GError** failure) {
        // Finding nothing to delete sets no error, so it does not count as a failure.
        secret_password_clear_sync(&kKeyringSchema, cancellable, failure, "device", deviceId.c_str(), "name",
                                   name.c_str(), nullptr);
    });
}

}  // namespace platform
