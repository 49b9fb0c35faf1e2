/*
 * Shortens links through the server and passes the launch link to the listener. The link and the
 * listener can turn up in either order, so both sides store their part and call DeliverHeldLink,
 * which acts once both are there.
 */
#include "platform/sandbox/sandbox_link_service.h"

#include <nlohmann/json.hpp>

#include "platform/form.h"
#include "platform/mailbox.h"
#include "platform/services.h"

namespace platform {

SandboxLinkService::SandboxLinkService(SandboxApi sandbox, const std::string& launchLink) : api(std::move(sandbox)) {
    constexpr std::string_view kShortPath = "/sandbox/links/";
    const auto shortPath = launchLink.find(kShortPath);
    if (shortPath == std::string::npos) {
        heldLink = launchLink;
        return;
    }
    // The built-in server's port changes between runs, so only the link's code is of use.
    const auto code = FormEncode(launchLink.substr(shortPath + kShortPath.size()));
    const auto hold = [this](const nlohmann::json& reply) {
        heldLink = reply.at("link");
        DeliverHeldLink();
    };
    // On failure `heldLink` stays empty, and the listener hears of no link.
    api.Get("/links/" + code, hold, [](const std::string&) {});
}

void SandboxLinkService::Shorten(LinkComponents components, std::function<void(ShortLinkResult)> onResult) {
    api.Post(
        "/links", {{"link", components.link}},
        [onResult](const nlohmann::json& reply) { onResult({.url = reply.at("shortLink")}); },
        [onResult](const std::string& error) { onResult({.error = error}); });
}

void SandboxLinkService::Listen(std::function<void(const std::string& link)> onLink) {
    listener = std::move(onLink);
    DeliverHeldLink();
}

void SandboxLinkService::DeliverHeldLink() {
    // The exchange empties `heldLink`, so a link goes out once, even if Listen is called again.
    if (listener && !heldLink.empty()) Current().mailbox->Post(std::bind_front(listener, std::exchange(heldLink, {})));
}

}  // namespace platform
