#pragma once

#include <vector>

#include "engine/base/enum.h"

namespace engine {

class Value;
struct Reader;

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease,
    Unset, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)
// clang-format on

/// Progress at time `t`, from 0 at 0 to 1 at 1. `Unset` is the default ease, out-quad.
float Evaluate(Ease ease, float t);

/// A smooth line through authored points, level before the first and after the last.
///
/// In YAML: a list of `[time, value]`, which never overshoots its points, or of `[time, value, slope]` or
/// `[time, value, slopeIn, slopeOut]`; or a single number for a constant.
class Curve {
public:
    struct Key {
        float time, value, slopeIn, slopeOut;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    float Evaluate(float time) const;
    float EndTime() const { return keys.back().time; }
    const std::vector<Key>& Keys() const { return keys; }

    void Read(const Value& value, const Reader& reader);

private:
    std::vector<Key> keys{{0, 0, 1, 1}, {1, 1, 1, 1}};
};

}  // namespace engine
