/*
 * Describes a player's progress as events that are complete once constructed. The quest events
 * share a base that stores their fields, and differ only in the event name they pass to it.
 */
#pragma once

#include "analytics/telemetry/events/plain_event.h"

namespace Quillfen::Services::Orvane {

class ABTestEvent final : public PlainEvent {
public:
    ABTestEvent(Text testName, Text groupName);
};

class AchievmentEvent final : public PlainEvent {
public:
    AchievmentEvent(Text achievmentName, int points);
};

class AwardEvent final : public PlainEvent {
public:
    AwardEvent(Text itemType, Text itemSubType, Text itemName, Text itemDisplayName, int numPurchases,
               int itemCountPerPurchase, Text source, Text subSource);
};

class CurrencyEvent final : public PlainEvent {
public:
    CurrencyEvent() : PlainEvent("currency") {}
};

// Takes the event name as a parameter, so that one constructor serves the beginning, the end and
// the failure of a quest.
class QuestEvent : public PlainEvent {
public:
    QuestEvent(std::string eventName, Text questName, Text chainName, int chainStepNumber, int chainTotalSteps);
};

class QuestBeginEvent final : public QuestEvent {
public:
    QuestBeginEvent(Text questName, Text chainName, int chainStepNumber, int chainTotalSteps)
        : QuestEvent("questBegin", questName, chainName, chainStepNumber, chainTotalSteps) {}
};

// The success flag is not sent as a field. It picks the event name, so a failed quest arrives as
// "questFail" with the same four fields as "questEnd".
class QuestEndEvent final : public QuestEvent {
public:
    QuestEndEvent(Text questName, Text chainName, int chainStepNumber, int chainTotalSteps, bool success)
        : QuestEvent(success ? "questEnd" : "questFail", questName, chainName, chainStepNumber, chainTotalSteps) {}
};

}  // namespace Quillfen::Services::Orvane
