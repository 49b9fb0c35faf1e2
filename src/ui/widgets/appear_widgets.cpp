/*
 * Animates widgets in and out by scale or by position, with one tween per widget that OnShow and
 * OnHide share. The old tween is killed before the next starts, so the two don't pull against each
 * other.
 */
#include "ui/widgets/appear_widgets.h"

namespace Scripts {

REGISTER_CLASS(ScaleAppear_Widget);
REGISTER_CLASS(LinearAppear_Widget);

void ScaleAppear_Widget::OnShow() {
    // A finished OnHide leaves the node inactive, so it is woken before it grows.
    node->SetActive(true);
    tween.Kill();
    tween = appair.Scale(node, 1);
}

void ScaleAppear_Widget::OnHide() {
    tween.Kill();
    tween = disappair.Scale(node, 0).OnComplete(this, [this] { node->SetActive(false); });
}

void LinearAppear_Widget::OnShow() {
    node->SetActive(true);
    tween.Kill();
    tween = show.Slide(node, normalPosition);
}

void LinearAppear_Widget::OnHide() {
    tween.Kill();
    tween = hide.Slide(node, hidedPosition);
}

}  // namespace Scripts
