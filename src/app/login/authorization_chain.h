#pragma once

#include "core/prelude.h"

namespace Scripts {

class SceneAuthorize;

/// The one road from a chosen login to a playable game. It outlives the login scene, and a relogin cancels it.
namespace AuthorizationChain {

/// The token of a received invite link, until the server has answered it.
inline PerRun<std::string> deepLinkToken;

/// Does nothing while a chain runs. When the login fails, the scene's buttons come back.
Task<> AuthorizeTask(Ref<SceneAuthorize> scene);

/// Runs a step between the analytics events that mark its beginning and, unless it fails, its end.
Task<> RunStep(std::string name, std::function<Task<>()> step);

}  // namespace AuthorizationChain
}  // namespace Scripts
