/*
 * Gives interface tests a prepared screen manager and a way to tap on nodes. The constructor
 * registers the sections and the screen graph, installs the services and the player hook, and only
 * then spawns the manager and waits until it is ready. Because a base is constructed before the
 * fields of a derived fixture, those fields can already ask the manager for its widgets.
 */
#pragma once

#include "core/hooks.h"
#include "core/records/players.h"
#include "engine/canvas/coordinates.h"
#include "engine/input/input.h"
#include "platform/sandbox/sandbox_services.h"
#include "tests/support/phone_test.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

/// The game's own screen manager and HUD, without the features' widgets and with a screen graph of the test's choosing.
class InterfaceTest : public PhoneTest {
protected:
    InterfaceTest() {
        AddData("ui/sections", R"(
            class: TableSections
            items:
              - { item: Village, items: [{ name: User_Widget, reference: hud/User_Widget }] }
              - { item: SlotMachine }
              - { item: TapEvent }
              - item: Toolbar
                items:
                  - { name: ToolBarItems_Widget, reference: hud/ToolBarItems_Widget }
                  - { name: Coins_Widget, reference: hud/Coins_Widget }
                  - { name: TopToolbar_Widget, reference: hud/TopToolbar_Widget }
              - { item: Menu, items: [{ name: Menu_Widget, reference: hud/Menu_Widget }] }
              - { item: Notification })");
        // Each entry goes one way only, so a return needs its own entry, as opening and closing
        // the menu have. Tests can rely on just the switches listed here.
        AddData("ui/screen_graph", R"(
            class: ScreenGraph
            items:
              - { from: Slotmachine, to: Village, behaviour: transitions/SlotmachineToVillage }
              - { from: Village, to: Slotmachine, behaviour: transitions/VillageToSlotmachine }
              - { from: Slotmachine, to: Menu_Slotmachine, behaviour: transitions/OpenMenu }
              - { from: Menu_Slotmachine, to: Slotmachine, behaviour: transitions/CloseMenu }
              - { from: Village, to: Menu_Village, behaviour: transitions/OpenMenu }
              - { from: Menu_Village, to: Village, behaviour: transitions/CloseMenu }
              - { from: Village, to: VillageResult, behaviour: { class: OffsetReplacement } }
              - { from: VillageResult, to: VillagesMap, behaviour: { class: OffsetReplacement } })");
        platform::AddSandboxServices(platform::Current(), {});
        // The request for a player is answered at once with an empty record, so no test waits for
        // a server.
        CoreHooks::Get().GetZandor.Set(nullptr, [] { return FromResult(std::make_shared<Zandor>()); });
        Spawn("{ position: [0, 0, -1000], Camera: { isMain: true, orthographic: true } }");
        manager = Spawn("use: ui/UIManager")->Get<UIManager>();
        Await(manager->Prepere());
        RunFrames(2);
    }

    void Tap(const Ref<Node>& target) {
        // The point is taken once, before the press, so the release lands on the same spot even if
        // the control shrinks or moves meanwhile. The two frames in between let the press be
        // handled as a step of its own.
        const Vec2 point = ScreenRectOf(*target).Center();
        Input::PointerDown(point);
        RunFrames(2);
        Input::PointerUp(point);
        RunFrames();
    }

    Ref<UIManager> manager;
};

}  // namespace Scripts
