#pragma once

#include "server/state/world.h"

// The proofs that the sandbox issues for its test accounts, and that login checks.
namespace server {

struct SocialToken {
    std::string text;
    Seconds expiresAt = 0;
};

SocialToken IssueSocialToken(World& world, const TestAccount& account);
/// Null for an unknown or expired token.
const TestAccount* AccountOfSocialToken(World& world, const std::string& token);

/// The game sends only this id, with no token beside it, so the id carries a signature.
std::string AppleIdOf(World& world, const TestAccount& account);
bool IsAppleId(World& world, const std::string& id);

}  // namespace server
