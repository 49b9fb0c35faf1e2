/*
 * Lets a player who is not logged in to Facebook choose a name and picture. The pictures load
 * first, and only then does the popup open and roll through them to a random default. The arrows
 * move the selection, while both saving and closing end in Save, which stores the choice, sends it
 * and destroys the popup. Process waits for that destruction. `userDataLocked` marks the moment
 * after which neither the buttons nor the roll may change anything.
 */
#include "backend/facebook/facebook_manager.h"
#include "backend/request_manager.h"
#include "core/assets/asset_manager.h"
#include "core/state/game_params.h"
#include "engine/controls/text_field.h"
#include "tutorial/tutorial_manager.h"
#include "ui/controls/item_pointer.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {

/// A guest picks a name and one of the server's pictures.
class SelectNameTutorial : public TutorialBehaviour {
public:
    /// Parts: Ava, Placeholder, InputField, ExitBtn, LeftBtn, RightBtn and SaveButton.
    Ref<ItemPointer> selectNamePopup;
    std::string randomNameFormat = "Guest...{0:05}";
    TweenTransition selectNameUpscale, selectNameDownscale;
    /// The pictures roll by before they stop on the default one: the seconds of a step, and the steps.
    float rewindDelay = 0.05f;
    int rewindIterations = 15;
    FIELDS_AFTER(TutorialBehaviour, selectNamePopup, randomNameFormat, selectNameUpscale, selectNameDownscale,
                 rewindDelay, rewindIterations)

    bool IsValid() override { return !FacebookManager::Instance().isLoggedIn() && !Photos().empty(); }

private:
    static constexpr int kGuestNumbers = 99999;

    static const std::vector<std::string>& Photos() { return GameParams::Instance().USERS_PHOTOS; }

    void Awaiting() override { RunWhenPicturesHaveLoaded(); }

    Task<> RunWhenPicturesHaveLoaded() {
        // The loads all start here and are awaited together below. Their order follows Photos(),
        // so one index serves both lists.
        for (const auto& url : Photos()) avas.push_back(AssetManager::Instance().LoadIcon(url));
        defaultAva = Random::Range(0, static_cast<int>(avas.size()));
        // The number is padded to five digits: 42 gives "Guest...00042".
        selectedUsername = fmt::format(fmt::runtime(randomNameFormat), Random::Range(0, kGuestNumbers));
        co_await WhenAll({avas.begin(), avas.end()});
        RunTutorial();
    }

    Task<> Process() override {
        popupInstance = Instantiate(selectNamePopup, UIManager::Instance().PopupCanvas()->node);
        TutorialManager::Instance().BeginElementHighlight(popupInstance->node);
        popupInstance->GetPointer<Label>("Placeholder")->SetText(selectedUsername);
        // Starts as many steps back as the roll will go forward. With 6 pictures, a default of 4
        // and 15 steps, it starts at -11, shown as picture 1, and 15 steps on it is at 4 again.
        ShowAva(defaultAva - rewindIterations);
        Bind("ExitBtn", &SelectNameTutorial::ExitBtn);
        Bind("LeftBtn", &SelectNameTutorial::LeftBtn);
        Bind("RightBtn", &SelectNameTutorial::RightBtn);
        Bind("SaveButton", &SelectNameTutorial::SaveButton);

        co_await PopUp(popupInstance->node, selectNameUpscale);
        // The buttons already work during the roll, so an arrow pressed now shifts where it stops.
        // Saving ends the roll early.
        for (int step = 0; step < rewindIterations && !userDataLocked; ++step) {
            RightBtn();
            co_await Delay(rewindDelay);
        }
        co_await WaitUntil([this] { return !popupInstance; });
    }

    void Bind(const std::string& button, void (SelectNameTutorial::*action)()) {
        popupInstance->GetPointer<Button>(button)->onClick.Add(this, [this, action] {
            // Drops clicks that come while the popup is closing, so the choice is not saved twice.
            if (!userDataLocked) (this->*action)();
        });
    }

    void ShowAva(int index) {
        const int count = static_cast<int>(avas.size());
        // Wraps in both directions. With 6 pictures, -1 % 6 is -1 in C++, and adding 6 makes it 5,
        // the last one. The count is not 0, because IsValid refuses an empty list.
        selectedAva = (index % count + count) % count;
        // Result() is ready here, since the lesson starts after all loads have finished.
        popupInstance->GetPointer<Image>("Ava")->sprite = avas[selectedAva].Result();
    }

    void LeftBtn() { ShowAva(selectedAva - 1); }
    void RightBtn() { ShowAva(selectedAva + 1); }

    void SaveButton() {
        const auto typed = popupInstance->GetPointer<TextField>("InputField")->Text();
        // An empty field keeps the generated guest name.
        if (!typed.empty()) selectedUsername = typed;
        Save();
    }

    // Goes back to the default picture and ignores any typed text, so the generated name is saved.
    void ExitBtn() {
        selectedAva = defaultAva;
        Save();
    }

    Task<> Save() {
        // Set before anything else and not cleared again, as the popup is used for one choice.
        userDataLocked = true;
        auto& user = RequestManager::Instance().user;
        user.photo = Photos().at(selectedAva);
        user.username = selectedUsername;
        UIManager::Instance().Enable(UIWidget::User_Widget);
        // The server gets the picture's index, while the local user keeps its address from the
        // same list.
        RequestManager::Instance().UpdateUser(selectedUsername, selectedAva);

        co_await PopDown(popupInstance->node, selectNameDownscale);
        TutorialManager::Instance().EndElementHighlight();
        Destroy(popupInstance->node);
        Log::Error("SelectName tutorial is finished!");
    }

    /// In the order of the server's list.
    std::vector<Task<Sprite>> avas;
    int defaultAva = 0;
    int selectedAva = 0;
    std::string selectedUsername;
    bool userDataLocked = false;
    Ref<ItemPointer> popupInstance;
};

REGISTER_CLASS(SelectNameTutorial);

}  // namespace Scripts
