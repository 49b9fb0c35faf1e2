#pragma once

#include <string>

namespace platform {

/// A random GUID in its 36-character lower-case form. It may serve as a secret, so it never comes from a seed.
std::string RandomGuid();

}  // namespace platform
