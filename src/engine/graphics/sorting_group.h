#pragma once

#include "engine/data/fields.h"
#include "engine/scene/component.h"

namespace engine {

/// Sorts everything below it in the world as one picture, such as a character made of parts. Among themselves the
/// parts go by their own sorting order and then by the tree. Of nested groups, the outermost counts.
class SortingGroup final : public Component {
public:
    int sortingOrder = 0;

    FIELDS(sortingOrder)
};

}  // namespace engine
