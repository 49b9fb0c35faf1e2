#pragma once

#include <string>

#include "platform/services.h"

namespace platform {

struct SandboxOptions {
    /// Without a slash at its end.
    std::string serverUrl;
    /// The link that the app was started with; empty for none.
    std::string launchLink;
};

/// Adds what a desktop has in place of a phone's outside services. They reach the local server through the `http`
/// that `services` holds now, and show their sheets on the engine's canvas.
void AddSandboxServices(Services& services, const SandboxOptions& options);

}  // namespace platform
