#include "server/push_hub.h"

#include "server/rules/views.h"

namespace server {
namespace {

std::string TextOf(const Notice& notice, const std::string& origin) {
    if (!notice.channel.empty()) return notice.action;
    auto payload = notice.payload;
    auto& photo = payload.at("zandorInfo").at("photo");
    photo = PictureUrl(origin, photo);
    return ToText({{"action", notice.action}, {"payload", payload}});
}

}  // namespace

std::shared_ptr<void> PushHub::Add(Subscriber subscriber) {
    auto lease = std::make_shared<Subscriber>(std::move(subscriber));
    const std::scoped_lock lock(mutex);
    std::erase_if(subscribers, [](const auto& other) { return other.expired(); });
    subscribers.push_back(lease);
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
