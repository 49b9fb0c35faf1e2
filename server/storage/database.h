#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace server {

/// Stored by number, so new kinds go at the end.
enum class TokenKind { Access, Refresh, Device, Apple, Facebook, Social, Invite };

/// What a player's call was answered with, kept so that a repeat of the call gets the same answer.
struct KeptReply {
    /// The hash of the document that was answered.
    std::string requestHash;
    std::string reply;
};

struct TokenRecord {
    /// A player's id; for a social token, a test account's.
    std::string subject;
    std::int64_t expiresAt = 0;
};

/// Everything that outlives a request. All of the server's SQL is behind this class.
class Database {
public:
    /// In memory when the path is empty. Throws UnusableWorld, having written nothing, for a file that is damaged or
    /// that cannot be changed.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs `work` holding the write lock, and commits unless it throws.
    void Transact(const std::function<void()>& work);

    std::optional<std::string> PlayerState(const std::string& id);
    void SavePlayer(const std::string& id, bool isBot, const std::string& state);
    std::vector<std::string> PlayerIds(bool isBot);
    std::vector<std::string> SocialPlayerIds();
    std::vector<std::string> RaidersOf(const std::string& target);
    std::vector<std::string> PlayersDueForVisit(std::int64_t now);

    /// Only a token's hash is stored. A token that is known already keeps its record.
    void AddToken(TokenKind kind, const std::string& token, const TokenRecord& record);
    std::optional<TokenRecord> FindToken(TokenKind kind, const std::string& token);

    std::optional<std::string> Setting(const std::string& name);
    void SetSetting(const std::string& name, const std::string& value);
    /// The secret setting of that name, generated at its first use.
    std::string Key(const std::string& name);

    std::optional<KeptReply> FindReply(const std::string& player, const std::string& key);
    /// Forgets the player's oldest replies past the latest `kept`.
    void KeepReply(const std::string& player, const std::string& key, const KeptReply& reply, int kept);

    /// False when the order was redeemed before.
    bool RedeemOrder(const std::string& orderId, const std::string& player);

    void AddLink(const std::string& code, const std::string& link);
    std::optional<std::string> FindLink(const std::string& code);

    /// Keeps the latest events only.
    void AddTelemetry(const std::string& event);
    std::vector<std::string> Telemetry();

private:
    std::unique_ptr<SQLite::Database> connection;
};

}  // namespace server
