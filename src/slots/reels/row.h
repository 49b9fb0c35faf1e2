#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Marks the rectangle in which the reels rest their `index`th cells, counted from the top. Row 3 is the one that wins.
class Row : public Component {
public:
    int index = 0;
    FIELDS(index)
};

}  // namespace Scripts
