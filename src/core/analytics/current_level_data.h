#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Counts what has happened at one location, for analytics. Features raise the fields of Current() in place.
struct CurrentLevelData {
    /// Empty until the first login.
    static inline PerRun<std::optional<CurrentLevelData>> current;
    /// Throws until the first login.
    static CurrentLevelData& Current();

    /// Carries on with the stored record if it counts for this location, else as StartAt.
    static void ResumeAt(int location);
    /// Makes a new record the current one, and stores it.
    static void StartAt(int location);

    static bool HasKey();
    /// Nothing when no readable record is stored.
    static std::optional<CurrentLevelData> Load();
    void Save() const;

    std::int64_t incomeGold = 0;
    std::int64_t incomeSpins = 0;
    /// How often spins were won.
    int incomeSpinsX3 = 0;
    int incomeAttack = 0;
    int incomeRaid = 0;
    int incomeShield = 0;
    int incomeFail = 0;
    double farmSpentTime = 0;
    std::optional<std::string> isLastFarm;
    int wasAttacked = 0;
    int wasRaided = 0;
    /// Attacks that a shield stopped.
    int wasShield = 0;
    int numberOfSpins = 0;
    /// Taps on the brag button.
    int fbrag = 0;
    int location = 0;
    FIELDS(incomeGold, incomeSpins, incomeSpinsX3, incomeAttack, incomeRaid, incomeShield, incomeFail, farmSpentTime,
           isLastFarm, wasAttacked, wasRaided, wasShield, numberOfSpins, fbrag, location)
};

}  // namespace Scripts
