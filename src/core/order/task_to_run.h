#pragma once

#include "core/prelude.h"

namespace Scripts {

/// The kinds of thing that queue up to be shown to the player.
BOOST_DEFINE_ENUM_CLASS(TypeOrder, none, loginFB, instantOffer, newOffer, returnReward, inviteReward, newIvent,
                        connectToFB, inviteFriends, news, giftFromFriend, tutorial, rateUs, fbDailyReward)

/// Something that takes its turn in OrderedExecution.
class ITaskToRun {
public:
    virtual ~ITaskToRun() = default;

    /// Finishes when the player is done with it.
    virtual Task<> TaskToRun() = 0;
    virtual TypeOrder Order() const = 0;
};

}  // namespace Scripts
