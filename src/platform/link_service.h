#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// What a link into the app is made of.
struct LinkComponents {
    /// What the app receives when the link is opened.
    std::string link;
    std::string domainPrefix;
    std::string iosBundleId;
    std::string appStoreId;
    std::string androidPackage;

    std::string LongLink() const;
};

struct ShortLinkResult {
    std::string url;
    std::vector<std::string> warnings;
    bool isCancelled = false;
    /// Empty on success.
    std::string error;
};

/// Makes links that open the app, and delivers those that were opened.
class LinkService {
public:
    virtual ~LinkService() = default;

    /// The short link's path cannot be guessed.
    virtual void Shorten(LinkComponents components, std::function<void(ShortLinkResult)> onResult) = 0;

    /// Replaces the listener. The link that launched the app is held until there is one, and delivered once.
    virtual void Listen(std::function<void(const std::string& link)> onLink) = 0;
};

}  // namespace platform
