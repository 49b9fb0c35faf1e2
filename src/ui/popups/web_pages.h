#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// The addresses of the maker's pages, from assets/data/ui/WebPages.yaml.
class WebPages : public DataAsset {
public:
    std::string facebookLink;
    std::string instagramLink;
    std::string twitterLink;
    std::string youtubeLink;
    std::string tutorialLink;
    std::string supportLink;
    std::string privacyPolicyLink;
    std::string termsAndConditionsLink;
    FIELDS(facebookLink, instagramLink, twitterLink, youtubeLink, tutorialLink, supportLink, privacyPolicyLink,
           termsAndConditionsLink)

    static const WebPages& Get() { return *LoadData<WebPages>("ui/WebPages"); }

    /// Shows a page in the player's browser.
    static void Open(const std::string& address);
    /// Makes a button show a page.
    static void Link(const Ref<Button>& button, std::string address);
};

}  // namespace Scripts
