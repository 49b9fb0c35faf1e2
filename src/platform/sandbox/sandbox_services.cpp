/*
 * Fills a Services object with the sandbox versions of its members. `http` and `device` must be
 * set beforehand: the first goes into the SandboxApi, and the second is read to decide on Apple
 * sign-in. Services that talk to the server receive the SandboxApi, while the others are made
 * without it.
 */
#include "platform/sandbox/sandbox_services.h"

#include "engine/base/time.h"
#include "platform/device.h"
#include "platform/mailbox.h"
#include "platform/sandbox/canvas_debug_panel.h"
#include "platform/sandbox/canvas_sheets.h"
#include "platform/sandbox/sandbox_apple_sign_in.h"
#include "platform/sandbox/sandbox_cloud_drive.h"
#include "platform/sandbox/sandbox_link_service.h"
#include "platform/sandbox/sandbox_push_messaging.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/sandbox/sandbox_store.h"
#include "platform/sandbox/sheet_dialogs.h"

namespace platform {

void AddSandboxServices(Services& services, const SandboxOptions& options) {
    // Each service gets its own copy, made before a call is under way. The copies share the HTTP
    // client but track their transfers separately, so destroying one service drops only its own
    // calls.
    const SandboxApi api(services.http, options.serverUrl);
    const auto unixNow = [] { return static_cast<std::int64_t>(engine::Time::UnixNow()); };
    services.serverUrl = options.serverUrl;
    services.mailbox = std::make_shared<Mailbox>();
    services.sheets = std::make_shared<CanvasSheets>();
    services.debugPanel = std::make_shared<CanvasDebugPanel>();
    services.cloudDrive = std::make_shared<SandboxCloudDrive>();
    services.dialog = std::make_shared<SheetSystemDialog>();
    services.shareSheet = std::make_shared<ClipboardShareSheet>();
    services.pushMessaging = std::make_shared<SandboxPushMessaging>();
    services.social = std::make_shared<SandboxSocialNetwork>(api, unixNow);
    // A short launch link makes this constructor send a request right away.
    services.links = std::make_shared<SandboxLinkService>(api, options.launchLink);
    services.store = std::make_shared<SandboxStore>(api);
    // On other kinds of device `appleSignIn` is left as it was.
    if (services.device->kind == DeviceKind::IOS) services.appleSignIn = std::make_shared<SandboxAppleSignIn>(api);
}

}  // namespace platform
