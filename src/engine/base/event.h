#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Names one handler of an Event, for removing it later.
enum class Subscription : unsigned { None = 0 };

/// A list of handlers, called in the order they were added; the same handler may be added twice.
/// A handler ends with its owner. Handlers added during a raise wait for the next one; removed ones are not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// With a null owner the handler lasts as long as the event does.
    Subscription Add(Ref<Object> owner, Handler handler) { return Insert(std::move(owner), std::move(handler), {}); }

    /// Whatever the method returns is dropped, so a coroutine runs detached.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Add(T* owner, Method method) {
        return Insert(owner, [owner, method](Args... args) { (owner->*method)(args...); }, method);
    }

    void Remove(Subscription subscription) {
        RemoveIf([&](const Entry& entry) { return entry.id == subscription; });
    }

    /// Removes the latest addition of that method, if there is one.
    template <class T, class Method>
    void Remove(T* owner, Method method) {
        const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
            const auto* added = std::any_cast<Method>(&entry->method);
            return entry->owner.Target() == owner && added && *added == method;
        });
        if (found != entries.rend()) Remove((*found)->id);
    }

    void RemoveAll(const Ref<Object>& owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool IsEmpty() const {
        return std::ranges::none_of(entries, [](const auto& entry) { return entry->IsLive(); });
    }

    void operator()(Args... args) const {
        // A handler may change the list, or destroy the event.
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (entry->IsLive()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Subscription id;
        Ref<Object> owner;
        Handler handler;
        std::any method;
        bool isRemoved = false;

        bool IsLive() const { return !isRemoved && (owner || !owner.IsAssigned()); }
    };

    Subscription Insert(Ref<Object> owner, Handler handler, std::any method) {
        RemoveIf([](const Entry& entry) { return !entry.IsLive(); });
        const Subscription id{++lastId};
        entries.push_back(std::make_shared<Entry>(Entry{id, std::move(owner), std::move(handler), std::move(method)}));
        return id;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(entries, [&](const auto& entry) { return entry->isRemoved = matches(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    unsigned lastId = 0;
};

}  // namespace engine
