/*
 * Carries out the staging calls of Control. World is reached inside Host::Transact, and results
 * leave the lambda through captured locals. Some calls store what is to happen later in
 * world.staging, such as spins, digs, events and values for new players. Others change a player's
 * record at once or call rule functions such as Strike, Steal and Refer directly. Names of
 * outcomes, events, offers and tutorials are looked up first, so that an unknown one ends in
 * Refuse before it is used.
 */
#include "server/control.h"

#include <algorithm>

#include "server/host.h"
#include "server/rules/attack.h"
#include "server/rules/friends.h"
#include "server/rules/gifts.h"
#include "server/rules/login.h"
#include "server/rules/raid.h"
#include "server/rules/referrals.h"
#include "server/rules/targets.h"
#include "server/support/lookup.h"
#include "server/support/refusal.h"

namespace server {
namespace {

// Finds a row by id for a caller who cannot go on without it. The last line relies on Refuse not
// returning, as row would be null there. The word in what only serves the message, as in "there is
// no offer 'x'".
template <class Row>
const Row& RowNamed(const std::vector<Row>& rows, const std::string& id, const char* what) {
    const auto* row = FindById(rows, id);
    if (!row) Refuse(kInvalidArgument, "there is no {} '{}'", what, id);
    return *row;
}

Player& OtherPlayer(World& world, const std::string& id) {
    // There is a first bot to fall back on, because CheckBots demands at least two strangers.
    return world.Get(id.empty() ? world.balance.bots.players.front().id : id);
}

void CheckTutorialKeys(const Balance& balance, const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        if (!Contains(balance.tutorials.keys, key)) Refuse(kInvalidArgument, "there is no tutorial '{}'", key);
    }
}

ForcedSpin SpinNamed(const Balance& balance, const std::string& name) {
    // Here token_2 means the outcome miss with 2 tokens. These names are tried first, so they win
    // over outcomes with the same id.
    for (const int tokens : {1, 2, 3}) {
        if (name == fmt::format("token_{}", tokens)) return {FindById(balance.slots.outcomes, "miss"), tokens};
    }
    return {&RowNamed(balance.slots.outcomes, name, "outcome")};
}

}  // namespace

Control::Control(GameServer& server) : host(*server.host) {}

void Control::Quieten() {
    host.Transact([](World& world) { world.staging.quiet = true; });
}

void Control::SetForNewPlayers(const std::string& path, const std::string& json) {
    host.Transact([&](World& world) {
        auto& values = world.staging.newPlayerValues;
        // The earlier values are replayed on a throwaway player in the order they were set, and
        // the new one is tried on top of them. If that throws, the list has not been touched yet.
        Player trial;
        for (const auto& [earlierPath, earlierJson] : values)
            SetValueAt(trial, earlierPath, earlierJson, world.balance);
        SetValueAt(trial, path, json, world.balance);
        values.emplace_back(path, json);
    });
}

void Control::ResetNewPlayers() {
    host.Transact([](World& world) { world.staging.newPlayerValues.clear(); });
}

void Control::StartNewPlayersWith(const std::vector<std::string>& finishedTutorials) {
    // Every key is tested before anything is stored, so one unknown key leaves the earlier setting
    // in place.
    CheckTutorialKeys(host.balance, finishedTutorials);
    SetForNewPlayers("finishedTutorials", ToText(finishedTutorials));
}

std::vector<std::string> Control::AllTutorials() const { return host.balance.tutorials.keys; }

std::string Control::LastPlayer() const {
    std::string id;
    host.Transact([&](World&) { id = host.lastPlayer; });
    return id;
}

std::string Control::Get(const std::string& player, const std::string& path) const {
    std::string value;
    host.Transact([&](World& world) { value = ValueAt(world.Get(player), path); });
    return value;
}

void Control::Set(const std::string& player, const std::string& path, const std::string& json) {
    host.Transact([&](World& world) {
        auto& target = world.Get(player);
        SetValueAt(target, path, json, world.balance);
        // With an old tick the next request would refill the spins that were just set.
        if (path == "spins") target.lastSpinTickTs = world.now;
    });
}

void Control::FinishTutorials(const std::string& player, const std::vector<std::string>& tutorials) {
    // Tested ahead of the transaction, so a list with one wrong key finishes none of its
    // tutorials.
    CheckTutorialKeys(host.balance, tutorials);
    host.Transact([&](World& world) {
        for (const auto& key : tutorials) AddOnce(world.Get(player).finishedTutorials, key);
    });
}

void Control::ForceSpins(const std::string& player, const std::vector<std::string>& outcomes) {
    host.Transact([&](World& world) {
        // Works on a copy that is put back once every name has been found, so a wrong name leaves
        // the staged spins as they were. New outcomes go behind those already waiting.
        auto queue = world.staging.spins[world.Get(player).globalId];
        for (const auto& name : outcomes) queue.push_back(SpinNamed(world.balance, name));
        world.staging.spins[player] = std::move(queue);
    });
}

void Control::ForceDigs(const std::string& player, const std::vector<std::int64_t>& digs) {
    // The size is tested first, so min never meets an empty list. A dig of 0 is allowed.
    if (digs.size() != 3 || std::ranges::min(digs) < 0) Refuse(kInvalidArgument, "a raid has three digs of 0 or more");
    host.Transact([&](World& world) { world.staging.digs[world.Get(player).globalId] = digs; });
}

void Control::ForceAttackTarget(const std::string& player, const std::string& target) {
    host.Transact([&](World& world) {
        // Replaces a target staged earlier for the same player.
        world.staging.attackTargets.insert_or_assign(world.Get(player).globalId, world.Get(target).globalId);
    });
}

void Control::ForceRaidTarget(const std::string& player, const std::string& target) {
    host.Transact([&](World& world) {
        auto& raider = world.Get(player);
        // Has to happen before raidTarget is overwritten, because the message needs the previous
        // target's id. Without a previous target there is no one to send it through.
        if (!raider.raidTarget.globalId.empty()) TellRaiderOfChange(world, player, raider.raidTarget.globalId);
        raider.raidTarget = {world.Get(target).globalId, PickRaidTarget(world, raider).maxReward};
    });
}

void Control::Attack(const std::string& victim, std::optional<int> building, const std::string& attacker) {
    host.Transact([&](World& world) {
        auto& target = world.Get(victim);
        const auto& levels = target.buildingsLevels;
        // The levels 0, 0, 3, 1, 0 give index 2. If all five are 0, the search runs to the end and
        // gives 5, which the range test below refuses.
        const auto firstBuilt = std::ranges::find_if(levels, [](int level) { return level > 0; }) - levels.begin();
        const int index = building.value_or(firstBuilt);
        if (index < 0 || index >= kBuildings) Refuse(kInvalidArgument, "there is no building to attack");
        Strike(world, OtherPlayer(world, attacker), target, index);
    });
}

void Control::Raid(const std::string& victim, std::int64_t coins, const std::string& raider) {
    host.Transact([&](World& world) { Steal(world, OtherPlayer(world, raider), world.Get(victim), coins); });
}

void Control::SendGift(const std::string& receiver, const std::string& type, const std::string& sender) {
    host.Transact([&](World& world) {
        auto& from = OtherPlayer(world, sender);
        auto& to = world.Get(receiver);
        MakeFriends(from, to);
        // Forgets when this receiver was last sent such a gift, so that the cooldown does not stop
        // the new one. It must come before the sending.
        from.gifts[type].sentTs.erase(receiver);
        // The qualifier is needed because the member of the same name hides the free function.
        server::SendGift(world, from, to, type);
    });
}

std::string Control::AcceptInvite(const std::string& inviter) {
    std::string id;
    host.Transact([&](World& world) {
        auto& invited = CreatePlayer(world);
        Refer(world.Get(inviter), invited);
        id = invited.globalId;
    });
    return id;
}

void Control::StartEvent(const std::string& event, EventTiming timing) {
    // Looks the name up before the transaction, so an unknown event stages nothing.
    const bool isTap = RowNamed(host.balance.events, event, "event").IsTap();
    host.Transact([&](World& world) {
        const auto start = world.now + timing.startsIn;
        const auto maniaStart = start + timing.maniaStartsAfter;
        // With startsIn 60, duration 3600, maniaStartsAfter 600 and maniaDuration 300, the event
        // runs from 60 to 3660 seconds from now and its mania from 660 to 960.
        EventRun run{{start, start + timing.duration}};
        if (timing.maniaDuration > 0) run.mania = {maniaStart, maniaStart + timing.maniaDuration};

        for (const auto& other : world.balance.events) {
            if (other.IsTap() != isTap) continue;
            // The lookup creates an entry for every event of this kind, and an entry without a run
            // keeps that event from its usual hours.
            auto& staged = world.staging.events[other.id];
            // A staged run that ends exactly when the new one starts is kept. The event itself may
            // be cleared here too, which does no harm because its run is stored after the loop.
            if (staged && staged->time.from < run.time.to && run.time.from < staged->time.to) staged.reset();
        }
        world.staging.events[event] = run;
    });
}

void Control::StopEvent(const std::string& event) {
    const auto& kind = RowNamed(host.balance.events, event, "event");
    // Empties the entry and does not remove it, so the event stays staged as not running.
    host.Transact([&](World& world) { world.staging.events[kind.id].reset(); });
}

void Control::StartOffer(const std::string& player, const std::string& offer, std::optional<std::int64_t> seconds) {
    const auto& kind = RowNamed(host.balance.offers, offer, "offer");
    host.Transact([&](World& world) {
        auto& buyer = world.Get(player);
        // Replaces the whole record, so members not named here start from their defaults again.
        // Without seconds, an offer with a lifeTime of 7200 ends 7200 seconds from now.
        buyer.offers[kind.id] = {.endTs = world.now + seconds.value_or(kind.lifeTime), .location = buyer.location};
    });
}

void Control::StopOffer(const std::string& player, const std::string& offer) {
    const auto& kind = RowNamed(host.balance.offers, offer, "offer");
    // Moves the end to the present and keeps the rest of the record. If the player had no record
    // of this offer, one is created.
    host.Transact([&](World& world) { world.Get(player).offers[kind.id].endTs = world.now; });
}

std::vector<std::string> Control::TelemetryEvents() const {
    std::vector<std::string> events;
    host.Transact([&](World& world) { events = world.database.Telemetry(); });
    return events;
}

}  // namespace server
