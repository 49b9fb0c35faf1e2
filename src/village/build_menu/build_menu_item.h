#pragma once

#include "core/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/controls/button.h"

namespace Scripts {

class VillagePreset;
struct Upgradable;

/// One building's row in the build menu: its level, what comes next and the price.
class BuildMenu_Item : public Component {
public:
    using BuildAction = std::function<void(int building, bool isBroken)>;

    Ref<Image> leftImage;
    Ref<Image> arrow;
    Ref<Image> rightImage;
    /// The first star and the first line between two stars. The others are copies, laid out by the same parents.
    Ref<Image> star;
    Ref<Image> line;
    Sprite star_filled, star_empty, line_filled, line_empty;
    Ref<Label> completeText;
    Ref<Label> priceText;
    Ref<Label> buyText;
    Ref<Button> buyBtn;
    Sprite fixSprite, buySprite;
    Color buildLockedTextColor{0.5686275f, 0.5686275f, 0.5686275f};
    Color standartTextColor;
    FIELDS(leftImage, arrow, rightImage, star, line, star_filled, star_empty, line_filled, line_empty, completeText,
           priceText, buyText, buyBtn, fixSprite, buySprite, buildLockedTextColor, standartTextColor)

    /// Shows a building of a village; ignored for a number that the village does not have.
    void SetVisual(const Ref<VillagePreset>& shownVillage, int shownBuilding, BuildAction action);
    bool IsComplete() const { return isComplete; }
    void EnableBuy() { AllowBuy(true); }
    void DisableBuy() { AllowBuy(false); }
    void ToggleCanChangeVisual(bool value);

private:
    void Init();
    void ShowStars();
    void ShowPictures(const Upgradable& site);
    void ShowPrice(Upgradable& site);
    void AllowBuy(bool isAllowed);
    void OnBuyClick();

    std::vector<Ref<Image>> stars;
    std::vector<Ref<Image>> lines;
    Ref<VillagePreset> village;
    int building = 0;
    int level = 0;
    /// The levels on offer.
    int upgradesNum = 0;
    bool isBroken = false;
    bool isComplete = false;
    BuildAction buildAction;
};

}  // namespace Scripts
