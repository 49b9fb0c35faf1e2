#include "server/rules/account.h"

#include "server/rules/views.h"
#include "server/support/refusal.h"

namespace server {
namespace {

constexpr std::size_t kMaxNameBytes = 128;

/// Other players see the name in labels that read markup, and often only its first word.
std::string DisplayName(std::string name) {
    std::erase_if(name, [](unsigned char c) { return c < ' ' || c == '<' || c == '>'; });
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

}  // namespace

Json GetUserInfo(World& world, Player& me, const Json&) {
    return {{"globalID", me.globalId},
            {"username", me.username},
            {"photo", PictureUrl(world.origin, me.photo)},
            {"partition", kPartition},
            {"facebookId", me.facebookId.empty() ? Json() : Json(me.facebookId)}};
}

Json UpdateUser(World& world, Player& me, const Json& data) {
    const auto& avatars = world.balance.social.avatars;
    const int photoId = data.at("photoId");
    const auto name = DisplayName(data.at("userName"));
    if (photoId < 0 || photoId >= std::ssize(avatars)) Refuse(kInvalidArgument, "there is no photo {}", photoId);
    if (name.size() > kMaxNameBytes) Refuse(kInvalidArgument, "userName is too long");

    me.photo = avatars[photoId];
    if (!name.empty()) me.username = name;
    return GetUserInfo(world, me, data);
}

Json GetUserInventoryInfo(World& world, Player& me, const Json&) { return Inventory(world, me); }

// The game defines this operation but remembers the rating prompt on the device, so there is nothing to record.
Json RateUs(World&, Player&, const Json&) { return Json::array(); }

}  // namespace server
