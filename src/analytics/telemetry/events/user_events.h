/*
 * Describes player and device details as events for the "user" table, with the size limits they
 * share.
 */
#pragma once

#include "analytics/telemetry/events/plain_event.h"

namespace Quillfen::Services::Orvane {

/// The base of the events that add to the "user" table.
class UserEvent : public PlainEvent {
public:
    static constexpr int ID_SIZE = 80;
    static constexpr int FACEBOOK_ID_SIZE = 40;
    static constexpr int IP_ADDRESS_SIZE = 15;
    static constexpr int LOCALE_SIZE = 15;

protected:
    using PlainEvent::PlainEvent;
};

class PlayerDataEvent final : public UserEvent {
public:
    // All ten parameters have the same type, so the compiler can't notice two that are swapped.
    PlayerDataEvent(Text email, Text advertisingId, Text facebookId, Text deviceId, Text deviceModel, Text deviceOS,
                    Text ipAddress, Text country, Text language, Text locale);
};

class UserDetailsEvent final : public UserEvent {
public:
    UserDetailsEvent(Text facebookId, Text advertisingId);
};

}  // namespace Quillfen::Services::Orvane
