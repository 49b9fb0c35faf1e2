/*
 * Runs the build menu's transition in the direction that `side` gives. Either way it first waits
 * for the widgets of the sections about to be revealed, then starts the movement, and lets the
 * player touch those sections only after a delay.
 */
#include "engine/tasks/combine.h"
#include "ui/screens/ui_behaviour.h"
#include "village/build_menu/build_menu_widget.h"
#include "village/village_hud.h"

namespace Scripts {

/// Opens or closes the build menu, with the coin counter kept above it.
class BuildMenuBehaviour : public UIBehaviour {
public:
    /// True on the way in.
    bool side = false;
    FIELDS_AFTER(UIBehaviour, side)

    Task<> Process() override { return side ? Open() : Close(); }

private:
    using Section = CompositionRoot::Items;

    Task<> Open() {
        co_await Prepare({Section::BuildMenu});
        manager->Enable(Section::BuildMenu);
        // Sections draw at 0, so 1 puts the counter in front of the menu.
        VillageHud::Coins()->BeginOverrideSort(1);
        co_await Delay(VillageHud::BuildMenu()->showTransition.length());
        manager->EnableInteraction(Section::BuildMenu);
    }

    Task<> Close() {
        co_await Prepare({Section::Village, Section::Toolbar});
        manager->DisableInteraction(Section::BuildMenu);
        // Disables the widget alone, so that its slide out can be seen; the section stays active
        // until the delay has passed.
        manager->Disable(UIWidget::BuildMenu_Widget);
        co_await Delay(VillageHud::BuildMenu()->showTransition.length());
        manager->EnableInteraction(Section::Village);
        manager->EnableInteraction(Section::Toolbar);
        VillageHud::Coins()->EndOverrideSort();
        manager->Disable(Section::BuildMenu);
    }

    Task<> Prepare(std::initializer_list<Section> sections) {
        std::vector<Task<>> tasks;
        for (const auto section : sections) CollectBeginBehaviourTasks(tasks, section);
        return WhenAll(tasks);
    }
};

REGISTER_CLASS(BuildMenuBehaviour);

}  // namespace Scripts
