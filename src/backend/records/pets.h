#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/containers.h"
#include "core/records/enums.h"
#include "engine/data/fields.h"

namespace Scripts {

struct PetUnlockConditions {
    enum class UnlockType { location };
    BOOST_DESCRIBE_NESTED_ENUM(UnlockType, location)

    UnlockType type = UnlockType::location;
    /// The location, from 0, that the player must have reached.
    int value = 0;
    FIELDS(type, value)
};

struct PetState {
    std::string id;
    std::optional<PetType> type;
    /// False while the pet is an egg.
    bool isUnlocked = false;
    /// From 0.
    int level = 0;
    /// Everything collected since level 0.
    std::int64_t exp = 0;
    /// The pet is awake until this server time.
    std::int64_t wellFedTime = 0;
    JsonList<PetUnlockConditions> unlockConditions;
    FIELDS(id, type, isUnlocked, level, exp, wellFedTime, unlockConditions)
};

struct PetsPayload {
    std::vector<std::shared_ptr<PetState>> pets;
    /// Empty or "null" when no pet is active.
    std::string activePetId;
    std::string petsLastDailyFeed;
    float petsLastDailyFeedTs = 0;
    bool showLockedPet = false;
    FIELDS(pets, activePetId, petsLastDailyFeed, petsLastDailyFeedTs, showLockedPet)
};

}  // namespace Scripts
