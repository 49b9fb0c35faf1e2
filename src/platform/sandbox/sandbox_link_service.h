#pragma once

#include "platform/link_service.h"
#include "platform/sandbox/sandbox_api.h"

namespace platform {

/// Short links kept by the local server.
class SandboxLinkService final : public LinkService {
public:
    /// `launchLink` is the link that the app was started with, short or not; empty for none.
    SandboxLinkService(SandboxApi api, const std::string& launchLink);

    void Shorten(LinkComponents components, std::function<void(ShortLinkResult)> onResult) override;
    void Listen(std::function<void(const std::string& link)> onLink) override;

private:
    void DeliverHeldLink();

    SandboxApi api;
    std::string heldLink;
    std::function<void(const std::string&)> listener;
};

}  // namespace platform
