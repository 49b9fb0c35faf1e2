#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Keeps a service's answers until the next poll, so that none calls back from inside the call that asked.
class Mailbox {
public:
    void Post(std::function<void()> delivery) { waiting.push_back(std::move(delivery)); }

    void Poll() {
        for (const auto& delivery : std::exchange(waiting, {})) delivery();
    }

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace platform
