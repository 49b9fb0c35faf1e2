#pragma once

namespace Scripts {

/// What RequestManager::Relogin does: ends every call and flow of this login, tears its managers down and loads the
/// first scene again.
void Relogin(bool isCausedByFacebookLogin, bool needFirebaseRefresh);

}  // namespace Scripts
