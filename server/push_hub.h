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
    };

    /// The subscriber is forgotten once the result is dropped.
    std::shared_ptr<void> Add(Subscriber subscriber);
    void Deliver(const Notice& notice);

private:
    std::mutex mutex;
    std::vector<std::weak_ptr<Subscriber>> subscribers;
};

}  // namespace server
