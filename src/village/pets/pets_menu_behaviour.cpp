/*
 * Swaps the slot machine for the pet screen and back, with one coroutine per direction, picked by
 * a flag. Both first wait for the begin tasks of the incoming sections, then close the clouds,
 * change what lies behind them and open them again. The clouds belong to the pet widget, and that
 * decides when its section may go on or off.
 */
#include "ui/screens/ui_behaviour.h"
#include "ui/screens/ui_manager.h"
#include "village/pets/pets_widget.h"

namespace Scripts {

/// Changes between the slot machine and the pet screen behind that screen's clouds.
class PetsMenuBehaviour : public UIBehaviour {
public:
    /// True on the way in.
    bool side = false;
    FIELDS_AFTER(UIBehaviour, side)

protected:
    Task<> Process() override {
        const auto pets = UIManager::GetWidget<Pets_Widget>(UIWidget::Pets_Widget);
        return side ? Enter(pets) : Leave(pets);
    }

private:
    using Section = CompositionRoot::Items;

    Task<> Begin(std::initializer_list<Section> sections) {
        std::vector<Task<>> beginnings;
        for (const auto section : sections) CollectBeginBehaviourTasks(beginnings, section);
        return WhenAll(beginnings);
    }

    Task<> Enter(Ref<Pets_Widget> pets) {
        co_await Begin({Section::Pets});
        // The section has to be on for its clouds to move, but the pets stay hidden until the
        // screen is covered.
        pets->SetContentEnable(false);
        manager->Enable(Section::Pets);
        manager->EnableInteraction(Section::Pets);
        co_await pets->DOClouds(true);

        pets->SetContentEnable(true);
        manager->Disable(Section::SlotMachine);
        manager->Disable(Section::Toolbar);
        co_await pets->DOClouds(false);
    }

    Task<> Leave(Ref<Pets_Widget> pets) {
        co_await Begin({Section::SlotMachine, Section::Toolbar});
        co_await pets->DOClouds(true);

        pets->SetContentEnable(false);
        manager->Enable(Section::SlotMachine);
        manager->Enable(Section::Toolbar);
        for (const auto section : {Section::SlotMachine, Section::Toolbar, Section::TapEvent, Section::Notification}) {
            manager->EnableInteraction(section);
        }
        co_await pets->DOClouds(false);
        // Comes last, since the clouds that have just opened are part of this section.
        manager->Disable(Section::Pets);
    }
};

REGISTER_CLASS(PetsMenuBehaviour);

}  // namespace Scripts
