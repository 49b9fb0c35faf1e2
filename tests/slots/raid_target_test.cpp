/*
 * Drives the slot machine's raid target panel while the test decides when each photo finishes
 * loading. Target publishes a player in the shared inventory, Deliver completes the download filed
 * under that name, and the label must then show the newest player.
 */
#include "core/hooks.h"
#include "core/state/inventory.h"
#include "engine/canvas/label.h"
#include "slots/slot_machine_widget.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

class RaidTargetTest : public PhoneTest {
protected:
    RaidTargetTest() {
        // The first request for a url creates its entry, and the load stays pending until Deliver
        // completes it.
        CoreHooks::Get().LoadImage.Set(nullptr, [this](const std::string& url) { return downloads[url].AsTask(); });
        machine->node->SetActive(false);
        machine->UIAwake();
    }

    void Target(const std::string& name) {
        const auto target = std::make_shared<Zandor>();
        target->globalId = target->photo = name;
        target->username = name + " Smith";
        Inventory::Instance().zandor.SetValue(target);
        RunFrames(2);
    }

    void Deliver(const std::string& name, double thenWait = 2) {
        downloads[name].Complete(Sprite::White());
        RunSeconds(thenWait);
    }

    std::map<std::string, Completion<Sprite>> downloads;
    Ref<SlotMachine_Widget> machine = Spawn("use: slots/SlotMachine_Widget")->Get<SlotMachine_Widget>();
};

TEST_F(RaidTargetTest, ThePanelEndsOnTheNewestTargetHoweverChangesOverlap) {
    Target("Ada");
    Deliver("Ada");
    EXPECT_EQ(machine->zd_name->Text(), "Ada");

    Target("Slow");
    Target("Quick");
    // The older photo arrives last, so a panel that applied downloads in order of arrival would
    // end on Slow.
    Deliver("Quick");
    Deliver("Slow");
    EXPECT_EQ(machine->zd_name->Text(), "Quick");

    Target("Sinking");
    // Only 0.2 seconds pass here, so Last arrives soon after the panel began to change.
    Deliver("Sinking", 0.2);
    Target("Last");
    Deliver("Last");
    EXPECT_EQ(machine->zd_name->Text(), "Last");
    EXPECT_EQ(machine->zd_root->AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace Scripts
