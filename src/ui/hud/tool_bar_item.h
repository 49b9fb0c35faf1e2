#pragma once

#include "core/format/time_span.h"
#include "ui/toolkit.h"

namespace Scripts {

class ToolBarBehaviour;

BOOST_DEFINE_ENUM_CLASS(ToolBarItemSide, left, right)

/// A pooled button of the side toolbar, with a countdown and a dot.
class ToolBarItem : public Component {
public:
    Ref<Node> notification;
    Ref<Node> timer;
    Ref<Label> timerText;
    FIELDS(notification, timer, timerText)

    /// Null while the button is free.
    std::shared_ptr<ToolBarBehaviour> behaviour;
    /// It is shrinking, and no longer part of its stack.
    bool isLeaving = false;

    /// Does nothing for a button that is bound already.
    void Init(std::shared_ptr<ToolBarBehaviour> newBehaviour);
    void OnRemove();

    void SetActiveNotification(bool isActive) { notification->SetActive(isActive); }
    /// Whole days are not shown.
    void OnTimerTick(TimeSpan remaining) { timerText->SetText(FormatHoursMinutesSeconds(remaining)); }

    /// Onto the screen, and off it.
    Task<> PushOut(const TweenTransition& transition) const { return transition.SlideX(node, 0).AsTask(); }
    Task<> PushIn(ToolBarItemSide side, const TweenTransition& transition) const;
    Task<> DownScale(const TweenTransition& transition) const { return transition.Scale(node, 0).AsTask(); }
    /// These replace a move up or down that is under way.
    Task<> PushUp(const TweenTransition& transition, float shiftValue);
    Task<> PushDown(const TweenTransition& transition, float shiftValue) { return PushUp(transition, -shiftValue); }

private:
    Subscription click = Subscription::None;
    Tween climb;
};

}  // namespace Scripts
