/*
 * Plays the queue of lessons against a countdown of sandbox spins. Process works through the parts
 * in order, while OnSpin counts down beside it and starts Close at zero. The shared counter also
 * frees a part whose outcome did not come. Close reports the end to the server, hands over the
 * reward and returns the player to the village, and it runs on its own, so Process may finish
 * before it does.
 */
#include "tutorial/first_play/mandatory_tutorial.h"

#include "backend/inventory/inventory_update_task.h"
#include "backend/request_manager.h"
#include "core/analytics/analytics_collector.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "slots/slot_machine_widget.h"
#include "social/rewards/login_fb_popup.h"
#include "tutorial/tutorial_manager.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/screens/ui_manager.h"
#include "village/pets/pets_button_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

void LogPartStep(std::string_view step, const TutorialBehaviour& part) {
    Log::Info(fmt::format("<color=red>->>>></color> {} {}", step, part.name));
}

}  // namespace

REGISTER_CLASS(MandatoryTutorial);

// More than a question: it also refills the spin counter, so it has to be called before each
// Process.
bool MandatoryTutorial::IsValid() {
    StopShowSpinFinger();
    spinsLeft = GameParams::Instance().SANDBOX_SPINS_COUNT;
    return !IsFinished(mandatoryTutorialKey);
}

Task<> MandatoryTutorial::Process() {
    *IsInProcess = true;
    SlotMachine_Widget::Find()->onSpinEvent.Add(this, &MandatoryTutorial::OnSpin);
    // Each part runs as a clone, which leaves the queue's own entries unused for another start.
    for (const auto& part : partsQueue) co_await RunPart(Clone(part));
    co_await WaitUntil([this] { return spinsLeft <= 0; });
}

Task<> MandatoryTutorial::RunPart(std::shared_ptr<TutorialBehaviour> part) {
    LogPartStep("Check", *part);
    if (!part->IsValid()) co_return;

    LogPartStep("Await", *part);
    part->RunAwaiting();
    co_await WaitUntil([&] { return !part->IsAwaiting || spinsLeft <= 0; });
    if (part->IsAwaiting) {
        // The outcome it waits for went missing with a lost reply, and it must not hold up the queue for ever.
        part->Expire();
        co_return;
    }

    LogPartStep("Begin", *part);
    // A part that has begun is followed to its end, even if the spins run out meanwhile.
    co_await part->ProcessTask;
    LogPartStep("End", *part);
}

void MandatoryTutorial::OnSpin(const std::string& /*rewardType*/) {
    // The test is for exactly zero, so Close starts once: 1 becomes 0 and closes, while a further
    // spin would give -1 and do nothing.
    if (--spinsLeft == 0) Close();
}

Task<> MandatoryTutorial::Close() {
    // One more spin would keep the player from the village, where the next lesson waits.
    const auto screenLock = VillageHud::LockScreen();
    const auto machine = SlotMachine_Widget::Find();
    *EndTutorialTime = Time::Now();
    machine->onSpinEvent.Remove(this, &MandatoryTutorial::OnSpin);
    StopShowSpinFinger();
    TutorialManager::Instance().EnableToolButtons();

    // The server is told first; the reward and the inventory update come after its answer.
    co_await RequestManager::Instance().FinishTutorial(mandatoryTutorialKey);
    UIManager::GetWidget<PetsButton_Widget>(UIWidget::PetsButton_Widget)->RefreshPetState();
    AnalyticsCollector::Instance().SendEvent(EventType::TutorialComplete, {});
    co_await HandOverReward();

    co_await WaitUntil([machine] { return !machine->IsShowingParticles(); });
    UIManager::Instance().SwitchScreen(UIScreen::Village);
    *IsInProcess = false;
}

Task<> MandatoryTutorial::HandOverReward() {
    VillageHud::Coins()->SetAnimatedCoins(Inventory::Instance().Coins, 0);
    *LoginFB_Popup::IsJustFinishTutorial = true;
    co_await LoginFB_Popup::Initialize()->TaskToRun();
    platform::Current().preferences->SetInt(LoginFB_Popup::RELOGIN_KEY, 0);
    co_await InventoryUpdateTask::Update(InventoryFlags::spins | InventoryFlags::coins, true, true);
}

}  // namespace Scripts
