/*
 * Plays the change between another screen and the shop. It waits for the starting tasks, sets off
 * the slide with the target sections already visible, and tidies up once the shop's `showAwaiter`
 * is done. What is being left stays visible until then, as the shop slides over it.
 */
#include "shop/screen/shop_beheviour.h"

#include "shop/screen/shop_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(ShopBeheviour);

Task<> ShopBeheviour::Process() {
    constexpr auto kShop = CompositionRoot::Items::Shop;
    const auto shop = Shop_Widget::Find();
    co_await WhenAll(GetBeginBehaviourAwaiters());

    reverce ? manager->Disable(UIWidget::Shop_Widget) : manager->Enable(kShop);
    for (const auto id : disable) manager->Disable(id);
    for (const auto& section : to) {
        if (section.doVisual) manager->Enable(section.item);
    }
    co_await shop->showAwaiter;

    if (reverce) manager->Disable(kShop);
    for (const auto& section : from) {
        if (section.doVisual) manager->Disable(section.item);
    }
    for (const auto id : enable) manager->Enable(id);
    // Interaction comes last, after the slide. Sections without `doVisual` get it too, though
    // their visibility was left alone.
    for (const auto& section : to) manager->EnableInteraction(section.item);
    if (!reverce) manager->EnableInteraction(kShop);
}

std::vector<Task<>> ShopBeheviour::GetBeginBehaviourAwaiters() {
    std::vector<Task<>> tasks;
    CollectBeginBehaviourTasks(tasks, CompositionRoot::Items::Shop);
    return tasks;
}

}  // namespace Scripts
