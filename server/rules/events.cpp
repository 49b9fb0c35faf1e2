/*
 * Works out when each event runs for a player and keeps that player's progress in it. RunFor picks
 * the run, staged or from the daily rota, and ProgressIn hands out the stored progress, wiping it
 * when a new run has begun. Spins feed in through AddTokens and CountSpinTowardsWave, but rewards
 * are paid only when RefreshGameEventInfo is called. Token events pay tiers as their caps are
 * reached; tap events pay balloons one by one, in waves.
 */
#include "server/rules/events.h"

#include <algorithm>

#include "server/rules/views.h"
#include "server/support/lookup.h"
#include "server/support/record.h"
#include "server/support/refusal.h"

namespace server {
namespace {

constexpr Seconds kHour = 3600;
// The game ends a run that vanishes from the list, so a completed one stays while its last rewards are shown.
constexpr Seconds kCompletedRunLingers = 20;

// The end is excluded: a range from 100 to 200 covers 100 and 199 but not 200.
bool Covers(const Range& range, Seconds time) { return range.from <= time && time < range.to; }

// Hours count from midnight UTC. With hours 8 to 20, a call at 03:00 or 12:00 gives today's run,
// and one at 20:00 or later gives tomorrow's.
EventRun RunOnRota(const EventKind& event, Seconds now) {
    auto midnight = now / kDay * kDay;
    if (now >= midnight + event.hours.to * kHour) midnight += kDay;
    const auto on = [midnight](const Range& hours) {
        return Range{midnight + hours.from * kHour, midnight + hours.to * kHour};
    };
    EventRun run{on(event.hours)};
    if (event.maniaHours.to > 0) run.mania = on(event.maniaHours);
    return run;
}

/// The run that is on, or else the next.
std::optional<EventRun> RunFor(const World& world, const Player& player, const EventKind& event) {
    if (player.InSandbox()) return std::nullopt;
    // A staged entry replaces the rota altogether: if it is empty or its time is over, the event
    // has no run at all.
    if (const auto staged = world.staging.events.find(event.id); staged != world.staging.events.end()) {
        return staged->second && world.now < staged->second->time.to ? staged->second : std::nullopt;
    }
    return world.staging.quiet ? std::nullopt : std::optional(RunOnRota(event, world.now));
}

/// A device remembers one version for all its events, accounts and databases, so versions follow the clock.
int NextWaveVersion(World& world) {
    constexpr Seconds kEpoch = 1'600'000'000;
    const auto last = std::stoll(world.database.Setting("wave_version").value_or("0"));
    // Versions must keep rising even when waves start within one second. If the last was 50 and
    // the clock gives 90, the result is 90; another call in that second gives 91.
    const auto next = std::max<std::int64_t>(last + 1, world.now - kEpoch);
    world.database.SetSetting("wave_version", std::to_string(next));
    return int(next);
}

// An index of -1 means that no balloon is popped yet. The location is fixed here, so the rewards
// of a wave keep their size if the player moves on before popping them.
void StartWave(World& world, const Player& player, EventProgress& progress) {
    progress.progressVersion = NextWaveVersion(world);
    progress.progressIndex = -1;
    progress.spinsSinceWave = 0;
    progress.currentTierLocation = player.location;
}

/// Null unless the event is running.
EventProgress* ProgressIn(World& world, Player& player, const EventKind& event) {
    const auto run = RunFor(world, player, event);
    if (!run || !Covers(run->time, world.now)) return nullptr;
    auto& progress = player.events[event.id];
    // The start time identifies a run. When it differs, the progress belongs to an earlier run and
    // is replaced whole, so tokens and tiers do not carry over.
    if (progress.startDateTs != run->time.from) {
        progress = {.startDateTs = run->time.from, .currentTierLocation = player.location};
        if (event.IsTap()) StartWave(world, player, progress);
    }
    return &progress;
}

// currentTier is the index of the last tier paid. With five tiers, an index of 4 leaves none. The
// signed size keeps the comparison right for small or negative indexes.
bool HasTiersLeft(const EventKind& event, const EventProgress& progress) {
    return progress.currentTier + 1 < std::ssize(event.tiers);
}

// Caps are measured against the running total, and tokens are not used up: with caps of 10 and 30,
// a total of 35 pays both tiers in one call. The event must be running, because the result of
// RunFor is used unchecked.
void PayReachedTiers(const World& world, Player& me, const EventKind& event, EventProgress& progress) {
    const bool isMania = Covers(RunFor(world, me, event)->mania, world.now);
    const int tierBefore = progress.currentTier;
    while (HasTiersLeft(event, progress) && progress.tokensCount >= event.tiers.at(progress.currentTier + 1).cap) {
        const auto& tier = event.tiers[++progress.currentTier];
        me.Receive(world.balance.Scaled(tier.reward, progress.currentTierLocation));
        if (isMania) me.Receive(world.balance.Scaled(tier.bonus, progress.currentTierLocation));
    }
    if (progress.currentTier == tierBefore) return;
    progress.lastPaidTs = world.now;
    // The game values a spin's further tiers at the location in this reply, so it moves on only after a single tier.
    if (progress.currentTier == tierBefore + 1) progress.currentTierLocation = me.location;
}

// Taps beyond the last balloon are dropped: with five balloons and the index at 3, a count of 4
// pops one. The index moves before the reward is read, so it names the last balloon popped.
void PopBalloons(const World& world, Player& me, const EventKind& event, EventProgress& progress, int count) {
    for (; count > 0 && progress.progressIndex + 1 < std::ssize(event.balloons); --count) {
        me.Receive(world.balance.Scaled(event.balloons.at(++progress.progressIndex), progress.currentTierLocation));
    }
}

Json InfoOf(const World& world, const EventKind& event, const EventProgress& progress) {
    if (!event.IsTap()) {
        return {{"tokensCount", progress.tokensCount},
                {"currentTier", progress.currentTier},
                {"currentTierLocation", progress.currentTierLocation}};
    }
    auto steps = Json::array();
    for (const auto& balloon : event.balloons) {
        steps.push_back(RewardList(world.balance.Scaled(balloon, progress.currentTierLocation)));
    }
    return {{"progressVersion", progress.progressVersion},
            {"progressIndex", progress.progressIndex},
            {"rewards", steps},
            {"balloonsCount", event.balloons.size()}};
}

Json EventView(const World& world, const EventKind& event, const EventRun& run, const EventProgress& progress) {
    return {{"id", event.id},
            {"name", event.name},
            {"type", ToJson(event.type)},
            {"status", Covers(run.time, world.now) ? "active" : "upcoming"},
            {"startDateTs", run.time.from},
            {"endDateTs", run.time.to},
            {"uiBadgeSide", ToJson(event.side)},
            {"uiTheme", event.theme},
            {"bonusStartTimestamp", run.mania.from},
            {"bonusEndTimestamp", run.mania.to},
            {"info", InfoOf(world, event, progress)}};
}

}  // namespace

// The first match in balance order wins. Looking through the events goes through ProgressIn, so it
// can also start fresh progress for a new run.
const EventKind* OpenTokenEvent(World& world, Player& player) {
    for (const auto& event : world.balance.events) {
        const auto* progress = event.IsTap() ? nullptr : ProgressIn(world, player, event);
        if (progress && HasTiersLeft(event, *progress)) return &event;
    }
    return nullptr;
}

// The event has to be running for this player, as one just returned by OpenTokenEvent is;
// ProgressIn gives null otherwise.
void AddTokens(World& world, Player& player, const EventKind& event, int tokens) {
    ProgressIn(world, player, event)->tokensCount += tokens;
}

void CountSpinTowardsWave(World& world, Player& player) {
    for (const auto& event : world.balance.events) {
        auto* progress = event.IsTap() ? ProgressIn(world, player, event) : nullptr;
        // With spinsPerWave at 10, the tenth spin starts a new wave, and balloons left from the
        // old one are lost.
        if (progress && ++progress->spinsSinceWave >= event.spinsPerWave) StartWave(world, player, *progress);
    }
}

Json GetGameEventsInfo(World& world, Player& me, const Json&) {
    auto events = Json::array();
    for (const auto& event : world.balance.events) {
        const auto run = RunFor(world, me, event);
        if (!run) continue;
        const auto* stored = ProgressIn(world, me, event);
        // An upcoming run has no progress of its own, so it is shown with blank progress at the
        // player's present location, and nothing is stored.
        const auto progress = stored ? *stored : EventProgress{.currentTierLocation = me.location};
        if (event.IsTap() || HasTiersLeft(event, progress) || world.now < progress.lastPaidTs + kCompletedRunLingers) {
            events.push_back(EventView(world, event, *run, progress));
        }
    }
    return events;
}

Json RefreshGameEventInfo(World& world, Player& me, const Json& data) {
    const auto args = data.value("args", Json());
    // Without args this counts as no taps, which makes the call a plain refresh for a tap event.
    const int taps = args.is_null() ? 0 : args.at("count").get<int>();
    if (taps < 0) Refuse(kInvalidArgument, "count is negative");

    const auto* event = FindById(world.balance.events, TextMember(data, "id"));
    auto* progress = event ? ProgressIn(world, me, *event) : nullptr;
    // An unknown id or an event that is not running gets a JSON null in reply, not a refusal.
    if (!progress) return nullptr;
    if (event->IsTap()) {
        PopBalloons(world, me, *event, *progress, taps);
    } else {
        PayReachedTiers(world, me, *event, *progress);
    }
    return EventView(world, *event, *RunFor(world, me, *event), *progress);
}

}  // namespace server
