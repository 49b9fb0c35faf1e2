/*
 * Moves the interface between screens by walking a path of transitions through the screen graph.
 * SwitchScreen and SwitchScreenBack lead into SwitchScreenTask, which admits or refuses the
 * request, finds the path and hands it to GoPath. hasTransition is held for the whole walk, so
 * that walks don't overlap, and currentScreen moves on one edge at a time.
 */
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "ui/hooks.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

Task<bool> UIManager::SwitchScreen(UIScreen screen, std::function<void()> onComplete) {
    target = screen;
    if (screen != UIScreen::Village && screen != UIScreen::Menu_Village) {
        return SwitchScreenTask(screen, std::move(onComplete));
    }
    // Location is read when the walk has ended, not when it was asked for, and the caller's
    // callback runs before the hook.
    return SwitchScreenTask(screen, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (Inventory::Instance().Location == 0) UIHooks::Get().OnFirstVillageReached();
    });
}

Task<bool> UIManager::SwitchScreenBack(std::function<void()> onComplete) {
    return SwitchScreen(lastScreen, std::move(onComplete));
}

// onComplete runs only after a path has been walked: being there already, a refusal or an empty
// path skips it.
Task<bool> UIManager::SwitchScreenTask(UIScreen screen, std::function<void()> onComplete, bool waitForTransition) {
    const auto flagName = [](bool flag) { return flag ? "True" : "False"; };
    Logger::Log(fmt::format("currentScreen = {}, target = {}, hasTransition = {}, waitForTransition = {}",
                            EnumName(currentScreen), EnumName(screen), flagName(hasTransition),
                            flagName(waitForTransition)));
    if (currentScreen == screen) co_return !hasTransition;

    if (hasTransition && !waitForTransition) {
        Logger::Log(fmt::format("Can't switch screen to {} at the same time with other switch", EnumName(screen)));
        co_return false;
    }
    if (hasTransition) {
        Logger::Log(fmt::format("Waiting for transition to {}", EnumName(screen)));
        // Another waiting switch may get there first.
        while (hasTransition) co_await NextFrame();
        Logger::Log(fmt::format("End waiting for transition to {}", EnumName(screen)));
    }

    // This and the check below come after the wait, because the walk that was waited for may have
    // changed currentScreen.
    screen = MenuOfCurrentSide(screen);
    if (!MayLeaveFor(screen)) co_return false;

    if (screen == UIScreen::VillageResult) Logger::Log("GetPath()");
    if (auto path = transitions->GetPath(currentScreen, screen); path.empty()) {
        Logger::Log(fmt::format("No path from {} to {}", EnumName(currentScreen), EnumName(screen)));
    } else {
        Log::Info(fmt::format("{} -> {}", EnumName(currentScreen), EnumName(screen)));
        // Nothing is awaited between the last look at hasTransition and this line, so two waiting
        // switches can't both get through.
        const auto walking = Hold(hasTransition);
        co_await GoPath(std::move(path), std::move(onComplete));
    }
    if (screen == UIScreen::VillageResult) Logger::Log("End switch screen");
    co_return currentScreen == screen;
}

// Menu_Slotmachine asked for from Village becomes Menu_Village, and the reverse holds on the slot
// machine's side. Other screens, and menus asked for from elsewhere, pass unchanged.
UIScreen UIManager::MenuOfCurrentSide(UIScreen screen) const {
    if (IsMenuScreen(screen) && currentScreen == UIScreen::Village) return UIScreen::Menu_Village;
    if (IsMenuScreen(screen) && currentScreen == UIScreen::Slotmachine) return UIScreen::Menu_Slotmachine;
    return screen;
}

bool UIManager::MayLeaveFor(UIScreen screen) const {
    const auto& game = UIHooks::Get();
    if (game.IsSlotMachineBusy() || game.IsShopShowingParticles() || game.IsVisitShowing()) return false;
    // The result screen goes on only to the map that walks to the next village: a way round it through the map would
    // leave the player in a complete village that can no longer be left.
    if (currentScreen == UIScreen::VillageResult) return screen == UIScreen::VillagesMap;
    if (currentScreen != UIScreen::Village) return true;
    // MenuOfCurrentSide has already turned either menu into Menu_Village by now, so testing that
    // one is enough.
    if (game.IsUpgrading() && (screen == UIScreen::Slotmachine || screen == UIScreen::Menu_Village)) return false;
    return screen == UIScreen::VillageResult || !game.IsVillageComplete();
}

Task<> UIManager::GoPath(std::vector<Transition> path, std::function<void()> onComplete) {
    for (const auto& edge : path) {
        // Rewritten on every edge, so a walk over Village, Slotmachine and MapColection leaves
        // Slotmachine as the screen to go back to. VillageResult is not recorded.
        if (currentScreen != UIScreen::VillageResult) lastScreen = currentScreen;
        if (IsMenuScreen(edge.to)) UIHooks::Get().OnBeforeMenu();
        OnScreenSwitchBegin(currentScreen, edge.to, edge.behaviour);

        // A failed transition is logged, and the walk goes on.
        co_await WhenFinished(edge.behaviour->ApplyRoutine());

        if (IsMenuScreen(edge.from)) UIHooks::Get().OnAfterMenu();
        OnScreenSwitchComplete(currentScreen, edge.to);
        currentScreen = edge.to;
    }
    // hasTransition is still held here, so a switch begun in the callback can't start walking
    // until this walk has let go.
    if (onComplete) onComplete();
}

}  // namespace Scripts
