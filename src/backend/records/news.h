#pragma once

#include <string>

#include "engine/data/fields.h"

namespace Scripts {

/// Something another player did to this one.
struct NewsItemResult {
    /// The other player's name.
    std::string title;
    std::string eventType;
    int timestamp = 0;
    std::string photo;
    std::string message;
    FIELDS(title, eventType, timestamp, photo, message)
};

}  // namespace Scripts
