#pragma once

#include "ui/popups/popup.h"
#include "ui/toolkit.h"
#include "ui/triggers/button_triggers.h"

namespace Scripts {

class NewsItem;

/// Lists the news, newest first, and keeps up with the notices that arrive.
class News_Popup : public Popup {
public:
    Ref<Button> exitBtn;
    /// An item gets the first row that serves its kind, or none.
    std::vector<Ref<NewsItem>> itemTemplates;
    Ref<Node> container, newsScrollview, epmtyNews;
    float itemHeight = 200;
    FIELDS_AFTER(Popup, exitBtn, itemTemplates, container, newsScrollview, epmtyNews, itemHeight)

    static Ref<News_Popup> Initialize(Callback onHideComplete = {});

protected:
    void Awake() override;
    void OnEnable() override { HoldAtTop(); }
    Task<> OnShow() override;

private:
    void UpdatePopup();
    Task<> HoldAtTop();

    std::vector<Ref<NewsItem>> items;
};

/// The side menu's way to the news.
class News_Trigger : public MenuPopupTrigger {
protected:
    Task<> OnSwitch() override { return News_Popup::Initialize()->Show(); }
};

}  // namespace Scripts
