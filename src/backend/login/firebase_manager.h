#pragma once

#include <string>

#include "core/prelude.h"
#include "core/singleton/singleton.h"

namespace Scripts {

/// Keeps the app connected to the push-messaging service, and holds the registration token that every login sends.
class FirebaseManager : public Singleton<FirebaseManager, DontDestroyOnLoad> {
public:
    /// Empty until the service has delivered one.
    std::string token;

    /// Connects, and from then on reconnects whenever the service is found unavailable.
    Task<> Initialize();

    /// Replaces the token. When that fails, the one held stays.
    Task<> GetNewFirebaseToken();

private:
    Task<> Connect();
    Task<> CheckConnectionRoutine();

    Task<> checkConnectionRoutine;
};

}  // namespace Scripts
