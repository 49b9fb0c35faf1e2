#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts {

struct PetState;

/// The active pet, if it is a raider, awake, and of a level that the game parameters know.
std::shared_ptr<PetState> FindAwakeRaider();

/// What a raider digs up besides the player's `rewards`. The server pays by the same single-precision arithmetic,
/// which often comes out one coin short of the exact percentage.
std::int64_t RaiderBonus(int percent, const std::vector<std::int64_t>& rewards);

}  // namespace Scripts
