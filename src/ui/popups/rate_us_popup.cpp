/*
 * Leads the player through the platform's dialogs: the answer to the first question opens either
 * the feedback question or the rating one. TaskToRun only puts up the first dialog and returns a
 * task for the next frame; the button callbacks carry the rest. Each dialog goes through
 * AskInDialog, which wraps both buttons' actions in logging.
 */
#include "ui/popups/rate_us_popup.h"

#include "core/logging/logger.h"
#include "core/state/game_state.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/system_dialog.h"
#include "ui/popups/web_pages.h"

namespace Scripts {

namespace {
void AskInDialog(std::string_view step, std::string message, platform::DialogButton positive,
                 platform::DialogButton negative) {
    Logger::Log(step);
    for (auto* button : {&positive, &negative}) {
        // The wrapper captures the old action before replacing it. `step` stays a view until the
        // press, so it has to outlive the dialog, as the literals passed here do.
        button->onClick = [step, label = button->label, action = button->onClick] {
            Logger::Log(fmt::format("{}. {} Button pressed", step, label));
            if (action) action();
        };
    }
    platform::Current().dialog->Show("", std::move(message), std::move(positive), std::move(negative));
}
}  // namespace

bool RateUsPopup::IsShown() { return platform::Current().preferences->GetInt(IsShownRateUsKey) == 1; }

Task<> RateUsPopup::TaskToRun() {
    Logger::Log("ProcessRateUs()");
    ShowEnjoyDialog();
    return NextFrame();
}

void RateUsPopup::ShowEnjoyDialog() {
    AskInDialog("ShowEnjoyDialog()", R"(Enjoying "Zandor" ?)", {"No", ShowFeedbackDialog}, {"Yes", ShowRateUsDialog});
}

void RateUsPopup::ShowFeedbackDialog() {
    const auto contactSupport = [] { WebPages::Open(WebPages::Get().supportLink); };
    AskInDialog("ShowFeedbackDialog()", "Please send us your feedback?", {"No", {}}, {"Yes", contactSupport});
}

void RateUsPopup::ShowRateUsDialog() {
    const auto rate = [] {
        // Set on the press itself, whether or not the store page then opens. "Later" does not set
        // it.
        platform::Current().preferences->SetInt(IsShownRateUsKey, 1);
        WebPages::Open(GameState::StoreAppLink());
    };
    AskInDialog("ShowRateUsDialog()", R"(That's great to hear! : ) Please rate us to support "Zandor")", {"Later", {}},
                {"Rate", rate});
}

}  // namespace Scripts
