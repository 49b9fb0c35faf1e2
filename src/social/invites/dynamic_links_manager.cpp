/*
 * Makes the invite links that players share and cuts received links into pieces. A link takes two
 * waits in a row: the server issues a token, then the invite page with that token in its query is
 * shortened by the platform's link service. A failure in either step is logged and gives an empty
 * string, which callers have to test for.
 */
#include "social/invites/dynamic_links_manager.h"

#include <boost/algorithm/string/split.hpp>

#include "backend/await_callback.h"
#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/singleton/singleton_asset.h"
#include "platform/link_service.h"
#include "platform/services.h"

namespace Scripts::DynamicLinksManager {

namespace {

class InviteLinkSettings : public SingletonAsset<InviteLinkSettings> {
public:
    static constexpr std::string_view AssetPath = "social/";

    std::string invitePage, domainPrefix, appStoreId, applicationId;
    FIELDS(invitePage, domainPrefix, appStoreId, applicationId)
};

Task<std::string> ShortenInviteLink(platform::LinkComponents components) {
    Logger::Log("LongDynamicLink = " + components.LongLink());
    // The lambda refers to `components`, which was taken by value and so lives in the coroutine's
    // frame throughout the wait.
    const auto result = co_await AwaitCallback<platform::ShortLinkResult>(
        [&](auto done) { platform::Current().links->Shorten(components, done); });
    if (result.isCancelled || !result.error.empty()) {
        Logger::LogError(result.isCancelled ? "The short-link request was cancelled"
                                            : "The short-link request failed: " + result.error);
        co_return {};
    }
    Logger::Log("Short link = " + result.url);
    for (const auto& warning : result.warnings) Logger::Log("ShareInviteLink(). Link generating warning: " + warning);
    co_return result.url;
}

}  // namespace

REGISTER_CLASS(InviteLinkSettings);

Task<std::string> GetInviteLink() {
    const auto token = co_await RequestManager::Instance().GenerateDeepLinkToken();
    if (token.empty()) {
        Logger::LogError("Can't receive deep link token!");
        co_return {};
    }
    const auto& settings = InviteLinkSettings::Instance();
    // The one `applicationId` serves as iOS bundle and as Android package, so both apps have to
    // share it.
    co_return co_await ShortenInviteLink({.link = settings.invitePage + "?token=" + token,
                                          .domainPrefix = settings.domainPrefix,
                                          .iosBundleId = settings.applicationId,
                                          .appStoreId = settings.appStoreId,
                                          .androidPackage = settings.applicationId});
}

// Pieces count from 0. For "page?token=abc", piece 0 is "page?token" and piece 1 is "abc". The cut
// is at "=" alone, so "page?token=abc&x=1" gives "abc&x" as piece 1.
std::string GetParameter(const std::string& link, int paramNumber) {
    Logger::Log("OnDynamicLink(). Received dynamic AbsoluteUri " + link);
    std::vector<std::string> pieces;
    boost::split(pieces, link, [](char character) { return character == '='; });
    if (paramNumber >= std::ssize(pieces)) return {};
    Logger::Log("received invite token = " + pieces[paramNumber]);
    return pieces[paramNumber];
}

}  // namespace Scripts::DynamicLinksManager
