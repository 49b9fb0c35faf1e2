/*
 * Describes installs, push notifications and social pushes as events whose fields are all set by
 * the constructor, so an object is ready to send once made.
 */
#pragma once

#include "analytics/telemetry/events/plain_event.h"

namespace Quillfen::Services::Orvane {

class InstallEvent final : public PlainEvent {
public:
    // Sizes count the UTF-16 units that are kept. Longer text is cut, not refused.
    static constexpr int TYPE_SIZE = 16;
    static constexpr int SOURCE_SIZE = 256;
    enum class InstallType { New, Reactivate };

    InstallEvent(InstallType type, Text source, Text subsource);
};

class PushNotificationEvent final : public PlainEvent {
public:
    static constexpr int NAME_SIZE = 128;
    enum class NotificationType { Remote, Local };

    PushNotificationEvent(NotificationType notificationType, Text name, Text source);
    // The view points at a string literal, so it stays valid for the whole run.
    static Text GetNotificationTypeAsString(NotificationType type);
};

class SocialPushEvent final : public PlainEvent {
public:
    enum class SocialPushType { FacebookFeed, FacebookOpenGraph, FaceBookViral, Twitter, Email };

    SocialPushEvent(SocialPushType type, Text source, Text subSource);
    static Text GetSocialPushTypeAsString(SocialPushType type);
};

}  // namespace Quillfen::Services::Orvane
