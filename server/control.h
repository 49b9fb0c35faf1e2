#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class GameServer;
class Host;

/// When a staged event runs, in seconds from now.
struct EventTiming {
    std::int64_t startsIn = 0;
    std::int64_t duration = 3600;
    /// Reward mania, counted from the event's start. There is none while its duration is 0.
    std::int64_t maniaStartsAfter = 0;
    std::int64_t maniaDuration = 0;
};

/// Test equipment: stages situations on a server in the same process. No route leads here.
///
/// Players are named by their global id. A path is dotted ("coins", "buildingsLevels.2", "pets.mole.exp") and a value
/// is JSON text. Every member throws std::runtime_error, and changes nothing, when a name or value is wrong.
class Control {
public:
    explicit Control(GameServer& server);

    /// From now on no event, offer, or visit by a computer-run player starts unless it is staged here.
    void Quieten();

    /// Applies to every player created from now on.
    void SetForNewPlayers(const std::string& path, const std::string& json);
    /// Forgets all that was set for them.
    void ResetNewPlayers();
    /// Overrides the balance's setting. An empty list starts new players in the first-play tutorial.
    void StartNewPlayersWith(const std::vector<std::string>& finishedTutorials);
    std::vector<std::string> AllTutorials() const;

    /// Whoever made the latest request; empty before the first login.
    std::string LastPlayer() const;
    /// An empty path gives the whole record.
    std::string Get(const std::string& player, const std::string& path) const;
    void Set(const std::string& player, const std::string& path, const std::string& json);
    /// Marks them finished without paying their rewards.
    void FinishTutorials(const std::string& player, const std::vector<std::string>& tutorials);

    /// Queues outcomes by their names in slots.yaml; "token_1" to "token_3" are misses that show event tokens.
    void ForceSpins(const std::string& player, const std::vector<std::string>& outcomes);
    /// The three digs of the player's next raid.
    void ForceDigs(const std::string& player, const std::vector<std::int64_t>& digs);
    /// The target that the player is offered next.
    void ForceAttackTarget(const std::string& player, const std::string& target);
    /// Also tells the player's game, through the previous target's channel.
    void ForceRaidTarget(const std::string& player, const std::string& target);

    /// The attacker, raider or sender defaults to the first computer-run player, the building to the first one built.
    void Attack(const std::string& victim, std::optional<int> building = {}, const std::string& attacker = {});
    void Raid(const std::string& victim, std::int64_t coins, const std::string& raider = {});
    /// Makes the two friends and sends "spin" or "coin", whatever the cooldown.
    void SendGift(const std::string& receiver, const std::string& type, const std::string& sender = {});
    /// Creates a player who joined through the inviter's link, and returns the id.
    std::string AcceptInvite(const std::string& inviter);

    /// Takes every event of its kind (token or tap) off the rota, and stops a staged one that would overlap it.
    void StartEvent(const std::string& event, EventTiming timing = {});
    void StopEvent(const std::string& event);
    void StartOffer(const std::string& player, const std::string& offer, std::optional<std::int64_t> seconds = {});
    void StopOffer(const std::string& player, const std::string& offer);

    /// The accepted telemetry events as JSON texts, oldest first.
    std::vector<std::string> TelemetryEvents() const;

private:
    Host& host;
};

}  // namespace server
