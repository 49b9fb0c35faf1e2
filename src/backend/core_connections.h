#pragma once

namespace Scripts {

/// Gives the core what it asks of the server: pictures, the raid target and its channel, the come-back gifts, the last
/// player and the relogin. Calling it again changes nothing.
void ConnectCoreToBackend();

}  // namespace Scripts
