/*
 * Builds the install, push notification and social push events. Each constructor passes its event
 * name up and stores its arguments as fields, which PlainEvent writes out when a logger asks. The
 * enum converters supply the "type" text for two of them.
 */
#include "analytics/telemetry/events/outreach_events.h"

namespace Quillfen::Services::Orvane {

InstallEvent::InstallEvent(InstallType type, Text source, Text subsource) : PlainEvent("install") {
    Set("type", type == InstallType::New ? "new" : "reactivate", TYPE_SIZE);
    Set("source", source, SOURCE_SIZE);
    // With no size given, the text is cut to FIELD_SIZE, 64 units, while "source" above keeps up
    // to 256.
    Set("subsource", subsource);
}

PushNotificationEvent::PushNotificationEvent(NotificationType notificationType, Text name, Text source)
    : PlainEvent("pushNotification") {
    Set("type", GetNotificationTypeAsString(notificationType));
    Set("name", name, NAME_SIZE);
    Set("source", source);
}

std::string_view PushNotificationEvent::GetNotificationTypeAsString(NotificationType type) {
    switch (type) {
        case NotificationType::Remote: return "remote";
        case NotificationType::Local: return "local";
    }
    // Reached only by a value outside the enum, such as one made by a cast. With no default case,
    // compilers can warn when a new type is not handled.
    return "";
}

SocialPushEvent::SocialPushEvent(SocialPushType type, Text source, Text subSource) : PlainEvent("socialPush") {
    Set("type", GetSocialPushTypeAsString(type));
    Set("source", source);
    Set("subsource", subSource);
}

std::string_view SocialPushEvent::GetSocialPushTypeAsString(SocialPushType type) {
    switch (type) {
        case SocialPushType::FacebookFeed: return "feed";
        case SocialPushType::FacebookOpenGraph: return "opengraph";
        case SocialPushType::FaceBookViral: return "fb-viral";
        case SocialPushType::Twitter: return "twitter";
        case SocialPushType::Email: return "email";
    }
    return "";
}

}  // namespace Quillfen::Services::Orvane
