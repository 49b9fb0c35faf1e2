#pragma once

#include <memory>
#include <string>

namespace platform {

class AddressOpener;
class Attribution;
class AppleSignIn;
class Clipboard;
class CloudDrive;
class CrashReporter;
class CredentialStore;
class DebugPanel;
class Device;
class GameStatistics;
class HttpClient;
class LinkService;
class Mailbox;
class NotificationScheduler;
class Preferences;
class ProductAnalytics;
class PushMessaging;
class ShareSheet;
class SheetPresenter;
class SocialNetwork;
class Store;
class SystemDialog;
class WebSocketClient;

/// Everything the game asks of the device and of the outside world. Services are used on the main thread, and call
/// back only from Poll().
struct Services {
    /// The server that the game was started with, such as "http://127.0.0.1:8080".
    std::string serverUrl;
    /// What that server checks telemetry batches against.
    std::string telemetrySecret;

    std::shared_ptr<Device> device;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<CredentialStore> credentials;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<WebSocketClient> webSockets;
    std::shared_ptr<AddressOpener> opener;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<Mailbox> mailbox;

    std::shared_ptr<SheetPresenter> sheets;
    std::shared_ptr<DebugPanel> debugPanel;
    std::shared_ptr<CloudDrive> cloudDrive;
    std::shared_ptr<SystemDialog> dialog;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<PushMessaging> pushMessaging;
    std::shared_ptr<SocialNetwork> social;
    /// Absent except on iOS.
    std::shared_ptr<AppleSignIn> appleSignIn;
    std::shared_ptr<LinkService> links;
    std::shared_ptr<Store> store;

    std::shared_ptr<NotificationScheduler> notifications;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<ProductAnalytics> productAnalytics;
    std::shared_ptr<GameStatistics> gameStatistics;

    /// Delivers what has arrived since the last frame and stores changed preferences. Absent services are skipped.
    void Poll() const;
};

/// The services of the running game. Throws when none are installed.
Services& Current();

/// Makes a set of services the current one for as long as it lives.
class Installation {
public:
    explicit Installation(Services services);
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation();

private:
    Services services;
    Services* previous;
};

}  // namespace platform
