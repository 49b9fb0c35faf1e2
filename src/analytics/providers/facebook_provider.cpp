/*
 * Initialises the Facebook manager at game start and adds no event handling.
 */
#include "analytics/providers/facebook_provider.h"

#include "backend/facebook/facebook_manager.h"

namespace Scripts {

REGISTER_CLASS(FacebookProvider);

void FacebookProvider::OnGameStart() { FacebookManager::Instance().Init(); }

}  // namespace Scripts
