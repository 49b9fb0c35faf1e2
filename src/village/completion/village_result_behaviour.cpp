#include "engine/tasks/combine.h"
#include "ui/screens/ui_behaviour.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

/// Brings in the result screen over the completed village, no sooner than after `delay` seconds.
class VillageResultBehaviour : public UIBehaviour {
public:
    struct VillageResultItem {
        CompositionRoot::Items item{};
        FIELDS(item)
    };

    std::vector<VillageResultItem> to;
    /// Hidden at the start.
    std::vector<UIWidget> disable;
    /// Shown at the end.
    std::vector<UIWidget> enable;
    float delay = 0;
    FIELDS_AFTER(UIBehaviour, to, disable, enable, delay)

    Task<> Process() override {
        for (const auto widget : disable) manager->Disable(widget);

        std::vector<Task<>> preparations{Delay(delay)};
        for (const auto& section : to) CollectBeginBehaviourTasks(preparations, section.item);
        co_await WhenAll(preparations);

        for (const auto& section : to) {
            manager->Enable(section.item);
            manager->EnableInteraction(section.item);
        }
        for (const auto widget : enable) manager->Enable(widget);
    }
};

REGISTER_CLASS(VillageResultBehaviour);

}  // namespace Scripts
