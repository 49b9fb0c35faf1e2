#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/state/notice.h"

namespace server {

/// The open push channels.
class PushHub {
public:
    struct Subscriber {
        std::string player;
        /// As in Notice.
        std::string channel;
        std::string origin;
        std::function<void(std::string)> onText;
        /// Runs, on the thread of the newer channel's handshake, when that one pushes this one out.
        std::function<void()> onReplaced;
    };

    /// The subscriber is forgotten once the result is dropped. The player's oldest channel of the same kind is
    /// forgotten, and told so, when there would be more than kPushChannelsPerPlayer.
    std::shared_ptr<void> Add(Subscriber subscriber);
    void Deliver(const Notice& notice);

private:
    std::mutex mutex;
    /// Oldest first.
    std::vector<std::weak_ptr<Subscriber>> subscribers;
};

}  // namespace server
