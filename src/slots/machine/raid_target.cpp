/*
 * Changes the raid target's panel to a new target: the picture loads first, then the panel slides
 * out, takes the new content while hidden, and slides back.
 */
#include "core/assets/asset_manager.h"
#include "core/format/int_extension.h"
#include "core/records/players.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "slots/slot_machine_widget.h"
#include "ui/controls/first_name.h"

namespace Scripts {

Task<> SlotMachine_Widget::OnZandorLoad(std::shared_ptr<Zandor> old, std::shared_ptr<Zandor> target) {
    if (!target || (old && old->globalId == target->globalId && old->username == target->username)) co_return;
    // A change still under way unwinds here, so whichever picture arrives last, the panel ends on the newest target.
    const auto token = zandorChange.Restart();
    const auto changing = Hold(isChangingZandor);
    const auto picture = AssetManager::Instance().LoadIcon(target->photo);
    co_await token.Watch(picture);

    const auto slide = [&](const TweenTransition& timing, float y) {
        // A superseded change may have left its slide running on zd_root.
        KillTweens(zd_root);
        return token.Watch(timing.SlideY(zd_root, y).AsTask());
    };
    // Cleared after the picture's wait, so a first change that is overtaken while loading leaves
    // the next one to appear without a slide as well.
    const bool isFirst = std::exchange(firstTime, false);
    if (!isFirst) co_await slide(zd_Hide, zd_HidedPos);
    zd_icon->sprite = picture.Result();
    zd_name->SetText(FirstName(target->username));
    zd_coinsAmount->SetText(IntExtension::GetCoinsFormated(target->maxReward));
    if (!isFirst) co_await slide(zd_Show, 0);
}

}  // namespace Scripts
