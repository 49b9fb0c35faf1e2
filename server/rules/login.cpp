/*
 * Turns a device token, an Apple id or a social token into a player, and gives out the tokens for
 * later requests. GuestAuth and FacebookAuth find or create the player and end in LogIn, which
 * stores the device and refresh tokens and adds an access token. Authenticate then maps that
 * access token back to the player on each request, and RefreshTokens replaces it once it has run
 * out. An outside account is tied to a player by a token record whose subject is the player's id.
 */
#include "server/rules/login.h"

#include "server/rules/bots.h"
#include "server/rules/identities.h"
#include "server/rules/tutorials.h"
#include "server/support/crypto.h"
#include "server/support/refusal.h"

namespace server {
namespace {

// The game refreshes its token only at login, so it has to outlast any sitting.
constexpr Seconds kAccessLifetime = 30 * kDay;
constexpr auto kInvalidSocialToken = "INVALID_SOCIAL_TOKEN";

// Null covers both an unknown token and one whose player cannot be found. Expiry is not looked at,
// so this suits the kinds that are stored here without one; access tokens go through Authenticate.
Player* OwnerOf(World& world, TokenKind kind, const std::string& token) {
    const auto record = world.database.FindToken(kind, token);
    return record ? world.Find(record->subject) : nullptr;
}

std::string DeviceTokenOf(const Json& data) {
    auto token = TextMember(data, "deviceToken");
    if (token.empty()) Refuse(kInvalidArgument, "deviceToken is empty");
    return token;
}

// LogIn passes a new refresh token and RefreshTokens the one it was given; either is echoed in the
// reply. The database keeps the moment of expiry, while the game is told the number of seconds
// left.
Json IssueAccess(World& world, const Player& player, const std::string& refreshToken) {
    const auto accessToken = RandomToken();
    world.database.AddToken(TokenKind::Access, accessToken, {player.globalId, world.now + kAccessLifetime});
    return {{"accessToken", accessToken}, {"refreshToken", refreshToken}, {"expiresIn", kAccessLifetime}};
}

Json LogIn(World& world, const Player& player, const std::string& deviceToken) {
    const auto refreshToken = RandomToken();
    world.database.AddToken(TokenKind::Device, deviceToken, {player.globalId});
    world.database.AddToken(TokenKind::Refresh, refreshToken, {player.globalId});
    return IssueAccess(world, player, refreshToken);
}

Player& GuestOf(World& world, const std::string& deviceToken) {
    auto* known = OwnerOf(world, TokenKind::Device, deviceToken);
    return known ? *known : CreatePlayer(world);
}

Player& ApplePlayerOf(World& world, const std::string& appleId, const std::string& deviceToken) {
    if (!IsAppleId(world, appleId)) Refuse(kInvalidSocialToken, "this server did not issue that Apple id");
    // A known Apple id wins over the device, so the guest who played on this device is left as
    // they were.
    if (auto* known = OwnerOf(world, TokenKind::Apple, appleId)) return *known;

    auto& guest = GuestOf(world, deviceToken);
    // A guest without an Apple id is upgraded and keeps their progress. One who already has an id
    // keeps it, and the new id gets a new player, so no player ends up with two.
    auto& player = guest.hasAppleId ? CreatePlayer(world) : guest;
    player.hasAppleId = true;
    world.database.AddToken(TokenKind::Apple, appleId, {player.globalId});
    return player;
}

Player& SocialPlayerOf(World& world, const TestAccount& account, const std::string& deviceToken) {
    if (auto* known = OwnerOf(world, TokenKind::Facebook, account.id)) return *known;

    auto& guest = GuestOf(world, deviceToken);
    // The same rule as for Apple ids: link the guest if they are free, otherwise start a new
    // player.
    auto& player = guest.facebookId.empty() ? guest : CreatePlayer(world);
    player.facebookId = account.id;
    player.username = account.name;
    player.photo = account.photo;
    world.database.AddToken(TokenKind::Facebook, account.id, {player.globalId});
    PayFacebookRewardIfDue(world, player);
    // Has to follow the setting of facebookId, because until then FriendIds leaves out the bots
    // that are friends through the social network.
    if (!world.staging.quiet) SendBotGifts(world, player);
    return player;
}

}  // namespace

// Each way to fail has its own code, since the game reacts differently to an unknown token and an
// expired one. The scheme must match exactly, including the space after it.
Player& Authenticate(World& world, std::string_view authorization) {
    constexpr std::string_view kScheme = "Bearer ";
    if (!authorization.starts_with(kScheme)) Refuse("MISSING_AUTH_TOKEN", "this needs a bearer token");
    const auto record = world.database.FindToken(TokenKind::Access, std::string(authorization.substr(kScheme.size())));
    if (!record) Refuse("INVALID_AUTH_TOKEN_FAMILY", "this server did not issue that token");
    // The code above makes the game forget its device token, which would cost a guest the account.
    if (record->expiresAt <= world.now) Refuse("AUTH_TOKEN_EXPIRED", "the token needs refreshing");
    return world.Get(record->subject);
}

Player& CreatePlayer(World& world) {
    Player player;
    do {
        // 48 random bits fill exactly 12 hex digits, so 255 becomes p0000000000ff. The loop draws
        // again if the id is taken.
        player.globalId = fmt::format("p{:012x}", world.random.Below(std::size_t{1} << 48));
    } while (world.Find(player.globalId));
    // Unlike the id, the name is not checked for duplicates, so two guests may share one. The
    // number is padded: 42 gives Guest00042.
    player.username = fmt::format("Guest{:05}", world.random.Below(100'000));
    player.photo = world.random.Pick(world.balance.social.avatars);
    player.lastSeenTs = player.lastSpinTickTs = world.now;
    player.Receive(world.balance.tutorials.start);
    for (const auto& kind : world.balance.pets.kinds) player.pets[kind.id] = {};
    if (world.balance.tutorials.newPlayersSkipTutorials) player.finishedTutorials = world.balance.tutorials.keys;
    ScheduleBotVisit(world, player);
    // Staged values are applied last so that they override the defaults set above, and before Add,
    // so the player is stored with them in place.
    for (const auto& [path, json] : world.staging.newPlayerValues) SetValueAt(player, path, json, world.balance);
    return world.Add(std::move(player));
}

Json GuestAuth(World& world, const Json& data) {
    const auto deviceToken = DeviceTokenOf(data);
    const auto appleId = TextMember(data, "appleId");
    // The Apple id is optional; without one, the device token alone decides who the player is.
    const auto& player = appleId.empty() ? GuestOf(world, deviceToken) : ApplePlayerOf(world, appleId, deviceToken);
    return LogIn(world, player, deviceToken);
}

Json FacebookAuth(World& world, const Json& data) {
    const auto deviceToken = DeviceTokenOf(data);
    const auto* account = AccountOfSocialToken(world, TextMember(data, "facebookToken"));
    if (!account) Refuse(kInvalidSocialToken, "that social token is unknown or has expired");
    return LogIn(world, SocialPlayerOf(world, *account, deviceToken), deviceToken);
}

// The refresh token is not rotated: a reply that gets lost must not lock the player out.
Json RefreshTokens(World& world, const Json& data) {
    const auto refreshToken = TextMember(data, "refreshToken");
    const auto* player = OwnerOf(world, TokenKind::Refresh, refreshToken);
    if (!player) Refuse("INVALID_REFRESH_TOKEN", "this server did not issue that token");
    return IssueAccess(world, *player, refreshToken);
}

}  // namespace server
