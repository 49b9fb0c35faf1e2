#pragma once

#include "ui/popups/popup.h"
#include "ui/rewards/gift_particle_item.h"
#include "ui/rewards/res_dep.h"

namespace Scripts {

/// Shows rewards as items that fly into a grid and then on to their counters. Call Initialize, Init, LoadItems and
/// Show, then one of the two runs, then Hide. It hides at once and never calls its hide callback.
class Reward_Popup : public Popup {
public:
    /// The grid's units; both go by the screen's width.
    ResDepValue horizontalSize;
    ResDepValue verticalSize;
    /// Where the items come from, and the middle of the grid.
    ResDepVector startPosition;
    /// Each entry below the number of items adds a row.
    std::vector<int> stringsPerItems;
    Curve itemsScalePerCount;
    TweenTransition itemsMove;
    Curve itemsLiftingCurve;
    float itemsLiftingValue = 0;
    /// How long RunItems lets a landed item rest.
    float itemsApplyDelay = 0;
    Ref<Button> tapToContinue;
    Ref<Node> tapToContinueText;
    FIELDS_AFTER(Popup, horizontalSize, verticalSize, startPosition, stringsPerItems, itemsScalePerCount, itemsMove,
                 itemsLiftingCurve, itemsLiftingValue, itemsApplyDelay, tapToContinue, tapToContinueText)

    static Ref<Reward_Popup> Initialize(bool isShowBackground, bool isShowTapText, Callback onHideComplete = {});
    void Init();

    /// Starts loading the rewards' visuals; all must have arrived before a run.
    static std::vector<Task<>> LoadItems(const std::vector<Reward>& rewards);
    static void UnloadItems(const std::vector<Reward>& rewards);

    /// Every item flies in and credits its own amount, one after another.
    Task<> RunItems(std::vector<Reward> rewards, float itemsSequenceDelay, std::function<void()> onComplete = {});

    /// The items wait in the grid until `canContinue` holds. Then the first of each kind credits the total of its kind,
    /// which is also written into that entry of `rewards`. `onComplete` runs twice: when the items have had time to
    /// land, and at the end.
    Task<> RunItemsSingleParticles(std::vector<Reward>& rewards, float itemsSequenceDelay, float particlesItemDelay,
                                   std::function<bool()> canContinue, std::function<void()> onComplete = {});

    void HideTapToContinueText();

    struct Layout {
        /// Row by row from the top; there may be more than were asked for.
        std::vector<Vec2> positions;
        float scale = 1;
    };
    Layout LayoutElements(int count) const;

protected:
    Task<> OnShow() override;
    Task<> OnHide() override;

private:
    /// One item of a single-particle run.
    struct Entrant {
        Reward reward;
        int index = 0;
        /// Only the first of each kind has one.
        std::optional<std::int64_t> total;
        float appearDelay = 0;
        float particlesDelay = 0;
    };

    static std::vector<Entrant> GroupByKind(const std::vector<Reward>& rewards);
    Vec2 PlaceElement(int idxInString, int stringCapacity, int stringIdx, int stringsCount) const;
    Ref<GiftParticle_Item> AddItem(const Reward& reward);
    Tween FlyIn(const Ref<Node>& item, int index) const;
    Task<> RunItem(Ref<GiftParticle_Item> item, Reward reward, int index);
    Task<> RunEntrants(std::vector<Entrant> entrants, std::function<bool()> canContinue,
                       std::function<void()> onComplete);
    Task<> RunEntrant(Ref<GiftParticle_Item> item, Entrant entrant, std::function<bool()> canContinue);
    Guard BeginRun(int count);
    Task<> WaitForFinishSequence() const { return WhenAll(itemsSequencesTasks); }

    Layout layout;
    std::vector<Ref<GiftParticle_Item>> itemsInstances;
    std::vector<Task<>> itemsSequencesTasks;
    bool isShowBackground = false;
};

}  // namespace Scripts
