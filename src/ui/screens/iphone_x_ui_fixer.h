#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Anchors rectangles of its canvas to the device's safe area, as that is when they are added.
class IPhoneXUIFixer : public Component {
public:
    std::vector<Ref<Node>> _safeAreasTransform;
    FIELDS(_safeAreasTransform)

    void Add(const Ref<Node>& rect);

protected:
    void Start() override;

private:
    static void Apply(Node& rect);
};

}  // namespace Scripts
