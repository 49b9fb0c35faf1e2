#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Sets off bursts in turn, at random places in four bands along the screen's edges.
class Confetti : public Component {
public:
    int confettiesNumber = 10;
    /// Used in turn. Each carries a particle system.
    std::vector<Ref<Node>> confettiTemplates;
    Ref<Node> spawnParent;
    /// The free margin, in screen widths and heights.
    float indentOutX = 0.05f;
    float indentOutY = 0.05f;
    /// The bands' inner edges, from the middle, in screen widths and half screen heights.
    float indentInX = 0.5f;
    float indentInY = 0.5f;
    /// Milliseconds between two bursts of the first half of the pieces, and of the second.
    int confettiDelay = 650;
    int confettiDelay_2 = 2000;
    FIELDS(confettiesNumber, confettiTemplates, spawnParent, indentOutX, indentOutY, indentInX, indentInY,
           confettiDelay, confettiDelay_2)

    void SpawnConfetti();
    void HideConfetti();

private:
    Vec2 DrawPlace(int piece) const;
    Task<> ShowFirstHalf();
    Task<> ShowSecondHalf();
    void Burst(std::size_t piece) const;

    std::vector<Ref<Node>> confetties;
    bool isStopConfetti = false;
};

}  // namespace Scripts
