#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// Writes a count on a badge, which is the label's parent and shows only above 0.
inline void ShowBadge(const Ref<Label>& label, int count) {
    label->node->Parent()->SetActive(count > 0);
    label->SetText(std::to_string(count));
}

}  // namespace Scripts
