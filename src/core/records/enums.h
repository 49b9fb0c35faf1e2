#pragma once

#include <boost/describe/enum.hpp>

namespace Scripts {

/// What a spin has won.
BOOST_DEFINE_ENUM_CLASS(Resource, NONE, COIN, SPIN, ATTACK, SHIELD, RAID)

enum class PetType { None = -1, Raider, Attacker, Defender };
BOOST_DESCRIBE_ENUM(PetType, None, Raider, Attacker, Defender)

BOOST_DEFINE_ENUM_CLASS(GiftType, Spins, Coins, Cards)

/// The moments at which the server is asked for offers. The names go on the wire.
BOOST_DEFINE_ENUM_CLASS(SpecialOfferPlace, startgame, focus, lowspin, changeLocation, shop)

/// The entries of the side menu.
BOOST_DEFINE_ENUM_CLASS(MenuItemType, Play, Farm, Shop, BuildMenu, News, Gifts, CardCollection, Map, Leaderboards, Tuks,
                        InviteTuks, Settings)

}  // namespace Scripts
