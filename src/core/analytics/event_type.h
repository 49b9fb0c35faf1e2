#pragma once

#include <boost/describe/enum.hpp>

namespace Scripts {

/// The names go on the wire as they are spelt here.
BOOST_DEFINE_ENUM_CLASS(EventType, install, purchase, purchaseFailed, tutorial, farmCompleted, raid, attack,
                        TutorialComplete, LevelComplete, build, action)

}  // namespace Scripts
