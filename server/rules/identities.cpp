/*
 * Issues and checks two kinds of proof for test accounts. Social tokens are random, stored in the
 * database and expire after 60 days. Apple ids are not stored here: they are the account id, a dot
 * and a signature, checked by computing them again.
 */
#include "server/rules/identities.h"

#include "server/support/crypto.h"
#include "server/support/lookup.h"

namespace server {

SocialToken IssueSocialToken(World& world, const TestAccount& account) {
    constexpr Seconds kLifetime = 60 * kDay;
    SocialToken token{RandomToken(), world.now + kLifetime};
    world.database.AddToken(TokenKind::Social, token.text, {account.id, token.expiresAt});
    return token;
}

const TestAccount* AccountOfSocialToken(World& world, const std::string& token) {
    const auto record = world.database.FindToken(TokenKind::Social, token);
    return record && record->expiresAt > world.now ? FindById(world.balance.social.accounts, record->subject) : nullptr;
}

std::string AppleIdOf(World& world, const TestAccount& account) {
    return account.id + "." + Sign(world.database.Key("apple_key"), account.id);
}

bool IsAppleId(World& world, const std::string& id) {
    // Cutting at the last dot allows dots in the account id, provided the signature has none. Text
    // without a dot is looked up whole and then fails the comparison.
    const auto* account = FindById(world.balance.social.accounts, id.substr(0, id.rfind('.')));
    return account && SameSecret(id, AppleIdOf(world, *account));
}

}  // namespace server
