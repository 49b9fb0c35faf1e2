/*
 * Switches a building between its models. SetActive stores the level and the broken flag, asks
 * GetCurrentBuilding for the one node to show and turns the other models off; the plot appears
 * when that node is empty. LevelModel and DamagedModel clamp what they are given, so a number out
 * of range still finds a model as long as the list has an entry.
 */
#include "village/model/upgradable.h"

#include "engine/tween/tween.h"

namespace Scripts {
namespace {

// A model is shrunk to nothing before it is replaced, and must be whole when it is next shown.
void ShowModel(const Ref<Node>& model, bool isShown) {
    model->SetActive(isShown);
    if (isShown) return;
    KillTweens(model);
    model->SetLocalScale(1);
}

}  // namespace

void Upgradable::SetActive(int level, bool broken) {
    if (!IsCanChangeVisual) return;
    current = real = std::min(level, TopLevel());
    isBroken = broken;

    const auto shown = GetCurrentBuilding();
    for (const auto& upgrade : upgrades) ShowModel(upgrade.gameObject, upgrade.gameObject == shown);
    for (const auto& damage : damages) ShowModel(damage, damage == shown);
    if (ShowsDamage()) shown->SetLocalScale(1);
    if (plot) plot->SetActive(!shown);
    if (burn) burn->SetActive(isBroken);
}

Ref<Node> Upgradable::GetCurrentBuilding() const {
    if (ShowsDamage()) return DamagedModel(current - 1);
    return current > 0 ? LevelModel(current) : nullptr;
}

Ref<Node> Upgradable::GetBaseBuilding() const {
    if (ShowsDamage()) return DamagedModel(current);
    // LevelModel clamps, so an unbroken level 0 yields the model of level 1, and a broken top
    // level without damages yields the top one.
    return LevelModel(isBroken ? current + 1 : current);
}

Ref<Node> Upgradable::LevelModel(int level) const { return upgrades[std::clamp(level, 1, TopLevel()) - 1].gameObject; }

Ref<Node> Upgradable::DamagedModel(int index) const {
    return damages[std::clamp(index, 0, static_cast<int>(damages.size()) - 1)];
}

}  // namespace Scripts
