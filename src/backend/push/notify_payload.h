#pragma once

#include "core/prelude.h"
#include "core/records/players.h"

namespace Scripts {

/// What a pushed message carries. Held by std::shared_ptr, so it lasts as long as its handling does.
struct WebSocketData : Object {
    virtual void OnReceiveData() = 0;
};

/// A notice that another player has done something to this one.
struct NotifyPayload : WebSocketData {
    NotifyPayload();

    PublicUserInfo zandorInfo;
    /// Unix seconds; the time of receipt when the message gives none.
    int timestamp;
    FIELDS(zandorInfo, timestamp)

    /// Raised once a notice has been applied.
    static inline PerRun<Event<>> onReceiveNotififcation;

    void OnReceiveData() override { OnReceiveDataTask(); }
    /// Refreshes whatever a notice may have changed: coins, shields, the village and the news.
    virtual Task<> OnReceiveDataTask();
};

}  // namespace Scripts
