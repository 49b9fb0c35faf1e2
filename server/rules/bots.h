#pragma once

#include "server/state/world.h"

// The computer-run players.
namespace server {

std::vector<std::string> BotIds(const Balance& balance);
/// Creates those that the database lacks.
void SettleBots(World& world);
/// Keeps a computer-run village worth attacking.
void RebuildIfBot(World& world, Player& player);

void ScheduleBotVisit(World& world, Player& player);
/// Pays every visit that is due.
void RunBotVisits(World& world);
void SendBotGifts(World& world, Player& player);

}  // namespace server
