/*
 * Fills the events for A/B tests, achievements, awards and quests. The constructors only store: a
 * text is cut to FIELD_SIZE unless another size is given, a number stays an integer, and
 * PlainEvent later writes both under the keys named here.
 */
#include "analytics/telemetry/events/progress_events.h"

namespace Quillfen::Services::Orvane {

ABTestEvent::ABTestEvent(Text testName, Text groupName) : PlainEvent("abTest") {
    Set("testName", testName);
    Set("groupName", groupName);
}

AchievmentEvent::AchievmentEvent(Text achievmentName, int points) : PlainEvent("achievement") {
    Set("name", achievmentName);
    Set("points", points);
}

AwardEvent::AwardEvent(Text itemType, Text itemSubType, Text itemName, Text itemDisplayName, int numPurchases,
                       int itemCountPerPurchase, Text source, Text subSource)
    : PlainEvent("award") {
    Set("itemType", itemType);
    // kUncut is the largest int, so this text is kept whole, whereas "itemType" above stops at 64
    // units.
    Set("itemSubtype", itemSubType, kUncut);
    Set("itemName", itemName);
    Set("itemDisplayName", itemDisplayName, kUncut);
    // Purchases and the items in each are sent apart: 3 purchases of 10 items give 3 here and 10
    // in "itemCount", never 30.
    Set("itemAmount", numPurchases);
    Set("itemCount", itemCountPerPurchase);
    Set("source", source);
    Set("subsource", subSource);
}

QuestEvent::QuestEvent(std::string eventName, Text questName, Text chainName, int chainStepNumber, int chainTotalSteps)
    : PlainEvent(std::move(eventName)) {
    Set("name", questName);
    Set("chainName", chainName);
    Set("chainStepNumber", chainStepNumber);
    Set("chainTotalSteps", chainTotalSteps);
}

}  // namespace Quillfen::Services::Orvane
