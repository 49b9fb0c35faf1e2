/*
 * Passes notices to the open push channels of the player they are meant for. Add records a
 * subscriber by weak pointer and hands its caller the lasting owner, so a channel is gone once
 * that is dropped; Deliver skips expired entries and the next Add clears them out. The mutex
 * guards only the list, and callbacks run after it is released, so they may call the hub again.
 */
#include "server/push_hub.h"

#include "server/game_server.h"
#include "server/rules/views.h"

namespace server {
namespace {

std::string TextOf(const Notice& notice, const std::string& origin) {
    if (!notice.channel.empty()) return notice.action;
    // Copied because the photo becomes an address under this subscriber's origin, and the next
    // subscriber may have another.
    auto payload = notice.payload;
    auto& photo = payload.at("zandorInfo").at("photo");
    photo = PictureUrl(origin, photo);
    return ToText({{"action", notice.action}, {"payload", payload}});
}

/// The own channel is one kind, and the raid target's channels, whoever the target, the other.
bool IsSameKind(const PushHub::Subscriber& one, const PushHub::Subscriber& other) {
    return one.player == other.player && one.channel.empty() == other.channel.empty();
}

}  // namespace

std::shared_ptr<void> PushHub::Add(Subscriber subscriber) {
    auto lease = std::make_shared<Subscriber>(std::move(subscriber));
    std::vector<std::shared_ptr<Subscriber>> replaced;
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(subscribers, [](const auto& other) { return other.expired(); });
        // Starts at 1 for the newcomer. With a limit of 3, the two newest channels of its kind
        // raise it to 2 and 3 and stay, and the older ones are pushed out.
        int kept = 1;
        for (auto other = subscribers.rbegin(); other != subscribers.rend(); ++other) {
            auto present = other->lock();
            if (!present || !IsSameKind(*present, *lease) || ++kept <= kPushChannelsPerPlayer) continue;
            replaced.push_back(std::move(present));
            other->reset();
        }
        std::erase_if(subscribers, [](const auto& other) { return other.expired(); });
        subscribers.push_back(lease);
    }
    for (const auto& subscriber : replaced) {
        if (subscriber->onReplaced) subscriber->onReplaced();
    }
    return lease;
}

void PushHub::Deliver(const Notice& notice) {
    std::unique_lock lock(mutex);
    const auto present = subscribers;
    lock.unlock();
    for (const auto& weak : present) {
        const auto subscriber = weak.lock();
        if (subscriber && subscriber->player == notice.receiver && subscriber->channel == notice.channel) {
            subscriber->onText(TextOf(notice, subscriber->origin));
        }
    }
}

}  // namespace server
