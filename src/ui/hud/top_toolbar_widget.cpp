/*
 * Keeps the top strip in step with the inventory, the side menu and the current screen. OnAwake
 * puts handlers on hooks through which other code reports changes, and Start fills in the first
 * counts from the inventory. Shield icons are reached through ShieldRow, which picks the row for
 * the current cap. Releasing the menu button asks the manager for a screen switch, while the
 * before and after hooks change the button's look and hide or show the widgets that the menu
 * covers.
 */
#include "ui/hud/top_toolbar_widget.h"

#include "backend/hooks.h"
#include "core/state/inventory.h"
#include "engine/canvas/coordinates.h"
#include "engine/input/pointer_events.h"
#include "ui/hooks.h"
#include "ui/hud/badge.h"
#include "ui/hud/menu_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {
constexpr float kMenuButtonPressedScale = 0.8f;
constexpr float kMenuButtonPressSeconds = 0.1f;
}  // namespace

REGISTER_CLASS(TopToolbar_Widget);

void TopToolbar_Widget::OnAwake() {
    const auto press = menuButton->node->GetOrAdd<PointerEvents>();
    press->onDown.Add(this, &TopToolbar_Widget::OnMenuButtonDown);
    press->onUp.Add(this, &TopToolbar_Widget::OnMenuButtonUp);
    UpdateNotificationsNumber->Add(this, &TopToolbar_Widget::SetUpNotifictions);
    UIHooks::Get().OnBeforeMenu.Set(this, &TopToolbar_Widget::OnBeforeSwitch);
    UIHooks::Get().OnAfterMenu.Set(this, &TopToolbar_Widget::OnAfterSwitch);
    BackendHooks::Get().ShowShields.Set(this, &TopToolbar_Widget::SetInventoryShields);
    BackendHooks::Get().ShowStars.Set(this, [this](int stars) { SetInventoryStars(stars, false); });
}

void TopToolbar_Widget::Start() {
    SetInventoryStars(Inventory::Instance().Stars, false);
    SetInventoryShields(Inventory::Instance().Shields);
}

void TopToolbar_Widget::SetInventoryStars(int amount, bool doShine) {
    starText->SetText(std::to_string(amount));
    if (doShine) shine->Play();
}

void TopToolbar_Widget::SetAnimatedStar(int starsTo, float scaleRate, float duration) {
    // Ends the previous punch before the next one starts, as both would drive the star's scale.
    KillTweens(star, true);
    buildingStarAdd.Play();
    // The handle is kept because IsStarFinished tests it.
    starPunch = PunchScale(star, Vec3(scaleRate), duration, 1, 0.5f);
    SetInventoryStars(starsTo, true);
}

const std::vector<Ref<Image>>& TopToolbar_Widget::ShieldRow() const {
    const int cap = Inventory::Instance().shieldsCap;
    // A cap other than 4 or 5 falls back to the row of three.
    return cap == 4 ? shieldsFour : cap == 5 ? shieldsFive : shieldsThree;
}

void TopToolbar_Widget::SetInventoryShields(int amount) {
    // Must stay a reference: the row's address decides below which parent is shown, and a copy
    // would match none of them.
    const auto& row = ShieldRow();
    // With an amount of 2 in a row of three, icons 0 and 1 are on and icon 2 is off. An amount
    // beyond the row lights all of it, and zero lights none.
    for (int index = 0; index < std::ssize(row); ++index) row[index]->node->SetActive(index < amount);
    shieldsThreeParent->SetActive(&row == &shieldsThree);
    shieldsFourParent->SetActive(&row == &shieldsFour);
    shieldsFiveParent->SetActive(&row == &shieldsFive);
}

Ref<Node> TopToolbar_Widget::GetFirstFreeShield() const {
    // SetInventoryShields lights the icons from the front, so after it the first inactive one is
    // the next to be gained.
    for (const auto& icon : ShieldRow()) {
        if (!icon->node->IsActive()) return icon->node;
    }
    return nullptr;
}

Task<> TopToolbar_Widget::ShowAnimatedShieldIcon(Ref<Node> shieldObj) {
    const auto icon = shieldObj->Get<Image>();
    // Active before the fade, so GetFirstFreeShield already passes over this icon while it is
    // still appearing.
    shieldObj->SetActive(true);
    // Cleared before the wait, so that the icon fades in from nothing.
    icon->color.a = 0;
    co_await showShieldIcon.Fade(icon, 1);
    KillTweens(shieldObj, true);
    PunchScale(shieldObj, Vec3(punchScale), punchDuration, 2, 0.3f);
}

Vec2 TopToolbar_Widget::GetShieldsCapPos() const {
    const Vec3 onCanvas = UIManager::Instance().RootCanvasTransform->ToLocal(shieldsThreeParent->Position());
    Log::Info(fmt::format("c = ({:.2f}, {:.2f}, {:.2f})", onCanvas.x, onCanvas.y, onCanvas.z));
    return ScreenPointOf(*shieldsThreeParent);
}

void TopToolbar_Widget::OnMenuButtonDown() {
    TweenScale(menuButton->node, kMenuButtonPressedScale, kMenuButtonPressSeconds);
}

Task<> TopToolbar_Widget::OnMenuButtonUp() {
    // Started ahead of the check below, so the button springs back even when a switch is already
    // under way.
    const auto released = TweenScale(menuButton->node, 1, kMenuButtonPressSeconds);
    if (isInTransition) co_return;
    // Keeps the flag set until this coroutine ends, so further releases ask for no second switch.
    const auto switching = Hold(isInTransition);
    co_await released;
    auto& manager = UIManager::Instance();
    // The button works as a toggle: from a menu screen it leads back to the last screen, from any
    // other it opens the menu.
    co_await manager.SwitchScreen(IsMenuScreen(manager.currentScreen) ? manager.lastScreen
                                                                      : UIScreen::Menu_Slotmachine);
}

void TopToolbar_Widget::OnBeforeSwitch() { SetMenuLook(true); }

void TopToolbar_Widget::OnAfterSwitch() { SetMenuLook(false); }

void TopToolbar_Widget::SetMenuLook(bool open) {
    // Set first, because SetUpNotifictions reads it at the end.
    isMenuOpen = open;
    for (const auto id : {UIWidget::Coins_Widget, UIWidget::User_Widget}) {
        if (const auto covered = UIManager::GetWidgetNode(id)) covered->SetActive(!isMenuOpen);
    }
    menuButtonImage->sprite = isMenuOpen ? hideMenuSprite : menuSprite;
    SetUpNotifictions();
}

void TopToolbar_Widget::SetUpNotifictions() {
    const auto& sumOfBadges = *Menu_Widget::GetNotificationsSumm;
    // Without a menu the hook is empty and the badge stays as it was. If the badges add up to 5, a
    // closed menu shows 5 and an open one passes 0.
    if (sumOfBadges) ShowBadge(notificationsText, isMenuOpen ? 0 : sumOfBadges());
}

void TopToolbar_Widget::OverrideMenu(int order) {
    menuButtonCanvas->overrideSorting = true;
    menuButtonCanvas->sortingOrder = order;
}

void TopToolbar_Widget::EndOverrideMenu() {
    menuButtonCanvas->overrideSorting = false;
    menuButtonCanvas->sortingOrder = 0;
}

}  // namespace Scripts
