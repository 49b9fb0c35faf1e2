/*
 * Answers questions about the player from the stored preferences and the inventory, and fetches
 * the gifts whose list decides IsRewardForReturn.
 */
#include "core/state/user.h"

#include "core/hooks.h"
#include "core/state/inventory.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {

bool User::IsRelogined() { return platform::Current().preferences->GetInt(kReloginKey) == 1; }

bool User::IsFinishedMandatoryTutorial() { return Inventory::Instance().HasFinishedTutorial("MANDATORY_TUTORIAL"); }

Task<> User::GetRewardForReturn() { *rewardForReturn = co_await CoreHooks::Get().GetReturnBackGifts(); }

}  // namespace Scripts
