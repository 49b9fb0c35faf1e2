/*
 * Puts together the desktop implementations of the platform services, with the files they keep all
 * in the one storage folder. The device has to be made first, because its constructor creates that
 * folder and its identifier is needed for the keyring.
 */
#include "platform/desktop/desktop_services.h"

#include "platform/analytics/recording_analytics.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_credentials.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/journal_file.h"
#include "platform/desktop/secret_service.h"
#include "platform/desktop/web_socket/beast_web_socket_client.h"

namespace platform {

Services MakeDesktopServices(const DesktopOptions& options) {
    const auto& folder = options.storageFolder;
    Services services;
    services.device = std::make_shared<DesktopDevice>(options);
    services.preferences = std::make_shared<FilePreferences>(folder / "preferences.json");
    // Secrets are filed in the keyring under the device's identifier, so two storage folders with
    // different identifiers do not see each other's logins.
    services.credentials =
        std::make_shared<DesktopCredentials>(std::make_unique<SecretService>(services.device->uniqueId), folder);
    services.http = MakeCurlHttpClient();
    services.webSockets = MakeBeastWebSocketClient();
    services.opener = std::make_shared<BrowserOpener>();
    services.clipboard = std::make_shared<DesktopClipboard>();
    services.notifications = std::make_shared<DesktopNotifications>();
    // Comes last, when the other services are already in place in the struct it is given.
    AddRecordingAnalytics(services, JournalFile{folder / "analytics.jsonl"}, JournalFile{folder / "crashes.jsonl"});
    return services;
}

}  // namespace platform
