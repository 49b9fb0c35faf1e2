/*
 * Flies reward items from a common start into a centred grid and then plays their apply sequences.
 * Both runs open with BeginRun, which sets the layout that FlyIn reads and returns the guard that
 * clears the items away. AddItem then creates each item unseen, and one coroutine per item takes
 * it through flight, wait and sequence. RunItems treats every reward alone, while
 * RunItemsSingleParticles first groups them by kind. Layout, items and tasks are shared members,
 * so one run has to end before the next begins.
 */
#include "ui/rewards/reward_popup.h"

#include "core/async/awaiters.h"
#include "core/tables/rewards_settings.h"
#include "engine/graphics/screen.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {
namespace {

constexpr float kContinuePollSeconds = 0.1f;

/// From -0.5 for the first of several to 0.5 for the last.
float SpreadAroundMiddle(int index, int count) {
    // A single element would divide 0 by 0, so it gets the middle. Three elements get -0.5, 0 and
    // 0.5.
    return count == 1 ? 0 : static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f;
}

}  // namespace

REGISTER_CLASS(Reward_Popup);

Ref<Reward_Popup> Reward_Popup::Initialize(bool isShowBackground, bool isShowTapText, Callback onHideComplete) {
    const auto popup = CreateWithCallback<Reward_Popup>(std::move(onHideComplete));
    popup->isShowBackground = isShowBackground;
    popup->background->node->SetActive(isShowBackground);
    popup->tapToContinue->SetEnabled(isShowTapText);
    popup->tapToContinueText->SetActive(isShowTapText);
    // A caller may move the start for its own showing, and the instance is pooled.
    popup->startPosition = UIManager::GetPopupSource(typeid(Reward_Popup)).As<Reward_Popup>()->startPosition;
    return popup;
}

void Reward_Popup::Init() {
    content->SetLocalScale(1);
    // OnShow scales this up only when there is a background; otherwise the text stays at 0. Init
    // therefore has to come before Show.
    tapToContinueText->SetLocalScale(0);
}

std::vector<Task<>> Reward_Popup::LoadItems(const std::vector<Reward>& rewards) {
    std::vector<Task<>> loads;
    for (const auto& reward : rewards) loads.push_back(RewardsSettings::Instance().VisualOf(reward).PreloadAsset());
    return loads;
}

void Reward_Popup::UnloadItems(const std::vector<Reward>& rewards) {
    for (const auto& reward : rewards) RewardsSettings::Instance().VisualOf(reward).UnloadAsset();
}

Task<> Reward_Popup::OnShow() {
    if (isShowBackground) {
        showTransition.Fade(background, alpha);
        showTransition.Scale(tapToContinueText, 1);
    }
    return {};
}

void Reward_Popup::HideTapToContinueText() {
    hideTransition.Scale(tapToContinueText, 0);
    if (isShowBackground) hideTransition.Fade(background, 0);
}

Task<> Reward_Popup::OnHide() {
    // HideTapToContinueText reads this flag, so it must be called before the popup hides or the
    // background will not fade.
    isShowBackground = false;
    return {};
}

Reward_Popup::Layout Reward_Popup::LayoutElements(int count) const {
    Layout grid{.scale = itemsScalePerCount.Evaluate(static_cast<float>(count))};
    // With no items perRow would be 0, and the remainder below would divide by it.
    if (count == 0) return grid;
    // Entries of 3 and 6 with 7 items give three rows, as both entries are below 7.
    const int rows = 1 + static_cast<int>(std::ranges::count_if(stringsPerItems, [count](int n) { return n < count; }));
    // Rounded up, so the grid never has fewer places than items, which FlyIn relies on. 7 items in
    // 3 rows make 3 to a row, and 4 items in 3 rows make 2, which is 6 places.
    const int perRow = (count + rows - 1) / rows;
    // 7 items at 3 to a row leave 1 for the last row; a remainder of 0 means that the row is full.
    const int lastRow = count % perRow == 0 ? perRow : count % perRow;
    for (int row = 0; row < rows; ++row) {
        const int capacity = row == rows - 1 ? lastRow : perRow;
        for (int i = 0; i < capacity; ++i) grid.positions.push_back(PlaceElement(i, capacity, row, rows));
    }
    return grid;
}

Vec2 Reward_Popup::PlaceElement(int idxInString, int stringCapacity, int stringIdx, int stringsCount) const {
    const float width = Screen::Size().x;
    const Vec2 extent =
        Vec2(horizontalSize.GetValue(width), verticalSize.GetValue(width)) * Vec2(stringCapacity, stringsCount);
    // The outermost centres lie on the edges of the extent: three columns of 100 units give -150,
    // 0 and 150. The minus puts row 0 at the largest y.
    return extent * Vec2(SpreadAroundMiddle(idxInString, stringCapacity), -SpreadAroundMiddle(stringIdx, stringsCount));
}

// The items go when the run ends, however it ends: the popup is pooled, and its next run must start empty.
Guard Reward_Popup::BeginRun(int count) {
    layout = LayoutElements(count);
    return Finally([this] {
        itemsSequencesTasks.clear();
        // The list is emptied before anything is destroyed, and an item that is already gone is
        // skipped.
        for (const auto& item : std::exchange(itemsInstances, {})) {
            if (item) Destroy(item->node);
        }
    });
}

Ref<GiftParticle_Item> Reward_Popup::AddItem(const Reward& reward) {
    const auto item = itemsInstances.emplace_back(GiftParticle_Item::Create(reward, content));
    item->node->SetAnchoredPosition(startPosition.GetPoint(UIManager::Instance().PopupCanvas()->node->Size()));
    // Keeps the item out of sight until FlyIn or RunEntrant gives it a scale.
    item->node->SetLocalScale(0);
    return item;
}

Tween Reward_Popup::FlyIn(const Ref<Node>& item, int index) const {
    // The start, scale and place are copied, so a later layout cannot redirect a flight under way.
    // An index outside the layout throws here.
    const auto place = [this, item, start = item->AnchoredPosition(), scale = layout.scale,
                        position = layout.positions.at(index)](float progress) {
        const Vec2 lift(0, itemsLiftingCurve.Evaluate(progress) * itemsLiftingValue);
        item->SetLocalScale(scale * progress);
        // The place shrinks with the items: at a scale of 0.5, a place at 150 ends 75 from the
        // start. The lift is added unscaled, so its curve has to end at 0 for the item to land on
        // its place.
        item->SetAnchoredPosition(start + position * scale * progress + lift);
    };
    return TweenValue(item, 0, 1, itemsMove.duration, place).SetDelay(itemsMove.delay).SetEase(itemsMove.ease);
}

Task<> Reward_Popup::RunItems(std::vector<Reward> rewards, float itemsSequenceDelay, std::function<void()> onComplete) {
    // An empty list ends here, without a call to onComplete.
    if (rewards.empty()) co_return;
    auto run = BeginRun(std::ssize(rewards));
    for (int index = 0; const auto& reward : rewards) {
        // The task is kept and not awaited, so a flight may overlap the next one when the delay is
        // short.
        itemsSequencesTasks.push_back(RunItem(AddItem(reward), reward, index++));
        co_await Awaiters::DelaySeconds(itemsSequenceDelay);
    }
    co_await WaitForFinishSequence();
    // Ends the run before the callback, so that onComplete finds the popup empty.
    run.Release();
    if (onComplete) onComplete();
}

// The parameters are values because the coroutine outlives the loop iteration that starts it.
Task<> Reward_Popup::RunItem(Ref<GiftParticle_Item> item, Reward reward, int index) {
    FlyIn(item->node, index);
    item->SetupGift(reward);
    co_await Awaiters::DelaySeconds(itemsMove.duration + itemsApplyDelay);
    if (!item) co_return;
    item->Downscale();
    co_await item->RunApplySequence();
}

/// The first of each kind, in the order their particles run, and then the repeats.
std::vector<Reward_Popup::Entrant> Reward_Popup::GroupByKind(const std::vector<Reward>& rewards) {
    // Rewards A 5, B 3, A 2 become the firsts A with total 7 and B with total 3, and the repeat A
    // 2. Each keeps its index in the input, which also picks its place in the grid.
    std::vector<Entrant> firsts, repeats;
    for (int index = 0; const auto& reward : rewards) {
        const auto first = std::ranges::find(firsts, reward.TypeForTable(),
                                             [](const Entrant& entrant) { return entrant.reward.TypeForTable(); });
        if (first == firsts.end()) {
            firsts.push_back({reward, index++, reward.count});
        } else {
            *first->total += reward.count;
            repeats.push_back({reward, index++});
        }
    }
    // The smaller comparsionValue goes first. The index settles ties, since this sort does not
    // keep equal elements in order.
    std::ranges::sort(firsts, {},
                      [](const Entrant& first) { return std::pair(first.reward.comparsionValue, first.index); });
    firsts.insert(firsts.end(), repeats.begin(), repeats.end());
    return firsts;
}

// This is no coroutine: `rewards` is written before the task is returned, so the caller's vector
// need not outlive the run.
Task<> Reward_Popup::RunItemsSingleParticles(std::vector<Reward>& rewards, float itemsSequenceDelay,
                                             float particlesItemDelay, std::function<bool()> canContinue,
                                             std::function<void()> onComplete) {
    auto entrants = GroupByKind(rewards);
    for (float turn = 0; auto& entrant : entrants) {
        // Appearing follows the input order and the particles follow the sorted one. With delays
        // of 0.1 and 0.5, an entrant with index 2 that is sorted first appears after 0.2 seconds
        // and has no particle delay.
        entrant.appearDelay = itemsSequenceDelay * static_cast<float>(entrant.index);
        entrant.particlesDelay = particlesItemDelay * turn++;
        if (entrant.total) rewards[entrant.index].count = *entrant.total;
    }
    return RunEntrants(std::move(entrants), std::move(canContinue), std::move(onComplete));
}

Task<> Reward_Popup::RunEntrants(std::vector<Entrant> entrants, std::function<bool()> canContinue,
                                 std::function<void()> onComplete) {
    auto run = BeginRun(std::ssize(entrants));
    for (const auto& entrant : entrants) {
        Log::Info(
            fmt::format("REWARD: {} - {}, delay: {}", entrant.reward.type, entrant.reward.count, entrant.appearDelay));
        const auto sequence = RunEntrant(AddItem(entrant.reward), entrant, canContinue);
        if (entrant.total) itemsSequencesTasks.push_back(sequence);
    }
    co_await Awaiters::DelaySeconds(itemsMove.length());
    if (onComplete) onComplete();
    co_await WaitForFinishSequence();
    run.Release();
    if (onComplete) onComplete();
}

Task<> Reward_Popup::RunEntrant(Ref<GiftParticle_Item> item, Entrant entrant, std::function<bool()> canContinue) {
    // A repeat is not waited for, so the run may have ended and taken its item during any of these waits.
    co_await Awaiters::DelaySeconds(entrant.appearDelay);
    if (!item) co_return;
    item->SetupGift(entrant.reward);
    // When there is nothing to wait for, the item skips its flight and is shown downscaled where
    // it started.
    if (canContinue()) {
        item->DownscaleNow();
        item->node->SetLocalScale(1);
    } else {
        co_await FlyIn(item->node, entrant.index);
        while (item && !canContinue()) co_await Awaiters::DelaySeconds(kContinuePollSeconds);
        if (item) co_await item->Downscale();
    }
    if (!entrant.total) co_return;

    co_await Awaiters::DelaySeconds(entrant.particlesDelay);
    if (!item) co_return;
    // SetupGift was given the reward's own count; from here on the item stands for its whole kind.
    item->SetCreditedCount(*entrant.total);
    item->node->SetAnchoredPosition(Vec2(0));
    co_await item->RunApplySequence();
}

}  // namespace Scripts
