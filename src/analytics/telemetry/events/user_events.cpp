/*
 * Fills the two events that put player and device details into the "user" table instead of among
 * the event's own keys. One takes every value from its caller. The other takes two ids and reads
 * the rest from the device, the player id and the IP manager while it is being constructed.
 */
#include "analytics/telemetry/events/user_events.h"

#include "analytics/telemetry/core/ip_manager.h"
#include "analytics/telemetry/player/player_id.h"
#include "platform/device.h"
#include "platform/services.h"

namespace Quillfen::Services::Orvane {

PlayerDataEvent::PlayerDataEvent(Text email, Text advertisingId, Text facebookId, Text deviceId, Text deviceModel,
                                 Text deviceOS, Text ipAddress, Text country, Text language, Text locale)
    : UserEvent("playerData") {
    SetOnUser("email", email);
    SetOnUser("advertisingId", advertisingId, ID_SIZE);
    SetOnUser("facebookId", facebookId, FACEBOOK_ID_SIZE);
    SetOnUser("deviceId", deviceId, ID_SIZE);
    SetOnUser("deviceModel", deviceModel);
    SetOnUser("deviceOs", deviceOS);
    SetOnUser("ipAddress", ipAddress, IP_ADDRESS_SIZE);
    SetOnUser("country", country);
    SetOnUser("language", language);
    SetOnUser("locale", locale, LOCALE_SIZE);
}

UserDetailsEvent::UserDetailsEvent(Text facebookId, Text advertisingId) : UserEvent("userUpdate") {
    const auto& device = *platform::Current().device;
    SetOnUser("facebookId", facebookId, FACEBOOK_ID_SIZE);
    // Keys differ between the two events: "advertisingID" and "ip" here, "advertisingId" and
    // "ipAddress" in PlayerDataEvent. Code that reads them can't treat the two alike.
    SetOnUser("advertisingID", advertisingId, ID_SIZE);
    // This is the salted hash, not the device's own id. Its 32 hex digits fit well within ID_SIZE.
    SetOnUser("android_id", PlayerID::GetPlayerID(), ID_SIZE);
    SetOnUser("deviceModel", device.model);
    SetOnUser("deviceOs", device.operatingSystem);
    SetOnUser("ip", Core::IPManager::GetIP(Core::IPType::IPv4).value_or(""), IP_ADDRESS_SIZE);
}

}  // namespace Quillfen::Services::Orvane
