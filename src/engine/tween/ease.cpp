/*
 * Maps time to progress, either by a named formula or by a curve through keys. The free Evaluate
 * handles the named eases, while Curve::Evaluate finds the two keys around a time and blends them
 * by their slopes. Curve::Read fills the keys from data and derives slopes for points that give
 * none. The curve code depends on there being at least one key and on times that strictly rise,
 * both of which Read checks.
 */
#include "engine/tween/ease.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/data/reflection.h"

namespace engine {

namespace {
// Runs the shape forwards, backwards and forwards again. The inner term is a triangle wave: 0 at
// the start, 1 at a third, 0 at two thirds and 1 at the end. An odd number of sweeps is what makes
// it finish at 1.
float FlashThrough(float (*shape)(const float&), float t) {
    constexpr float kSweeps = 3;
    return shape(1 - std::abs(1 - std::fmod(t * kSweeps, 2.0f)));
}

/// The slope at a point that keeps the curve from overshooting its neighbours.
float MonotoneSlope(const std::vector<Curve::Key>& keys, std::size_t i) {
    // Needs a key after `from`, and differing times, or it would divide by zero.
    const auto secant = [&](std::size_t from) {
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    if (keys.size() == 1) return 0;
    if (i == 0) return secant(0);
    if (i + 1 == keys.size()) return secant(i - 1);
    const float before = secant(i - 1);
    const float after = secant(i);
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. Where the direction
    // turns or a side is flat, the slope is 0, so the key itself stays the peak or dip.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact whatever the formulas yield there; in between, some eases leave the range
    // from 0 to 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::Unset:
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::OutQuart: return glm::quarticEaseOut(t);
        case Ease::InOutQuart: return glm::quarticEaseInOut(t);
        case Ease::InQuint: return glm::quinticEaseIn(t);
        case Ease::OutQuint: return glm::quinticEaseOut(t);
        case Ease::InOutQuint: return glm::quinticEaseInOut(t);
        case Ease::InExpo: return glm::exponentialEaseIn(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::InOutExpo: return glm::exponentialEaseInOut(t);
        case Ease::InCirc: return glm::circularEaseIn(t);
        case Ease::OutCirc: return glm::circularEaseOut(t);
        case Ease::InOutCirc: return glm::circularEaseInOut(t);
        case Ease::InElastic: return glm::elasticEaseIn(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::InOutElastic: return glm::elasticEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::InBounce: return glm::bounceEaseIn(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        case Ease::InOutBounce:
            // Two half-size bounces that meet at 0.5.
            return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
        case Ease::Flash: return FlashThrough(glm::linearInterpolation<float>, t);
        case Ease::InFlash: return FlashThrough(glm::quadraticEaseIn<float>, t);
        case Ease::OutFlash: return FlashThrough(glm::quadraticEaseOut<float>, t);
        case Ease::InOutFlash: return FlashThrough(glm::quadraticEaseInOut<float>, t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    // Finds the first key strictly later than `time`, so a time that hits a key belongs to the
    // stretch that starts there.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const auto& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    // Cubic Hermite interpolation, written as a smoothstep plus a correction for the slopes. On
    // the default curve at 0.25 the smoothstep gives 0.15625 and the correction 0.1875 * 0.5 =
    // 0.09375, together 0.25 as on a straight line.
    const float bend = previous.slopeOut * (1 - t) - next->slopeIn * t;
    return Mix(previous.value, next->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

void Curve::Read(const Value& value, const Reader&) {
    if (value.IsScalar()) {
        keys = {{0, static_cast<float>(value.Number()), 0, 0}};
        return;
    }
    keys.clear();
    for (const auto& item : value.Items()) {
        Vec4 numbers(0);
        ReadValue(item, numbers);
        if (!keys.empty() && numbers.x <= keys.back().time) item.Fail("a curve's times must rise");
        // A point of three numbers uses its one slope on both sides.
        keys.push_back({numbers.x, numbers.y, numbers.z, item.Items().size() == 3 ? numbers.z : numbers.w});
    }
    // Evaluate and EndTime read the first or last key without checking.
    if (keys.empty()) value.Fail("a curve needs a point");
    // A second pass, because a derived slope needs the key after it. Each item has added exactly
    // one key, so the indexes match.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (value.Items()[i].Items().size() == 2) keys[i].slopeIn = keys[i].slopeOut = MonotoneSlope(keys, i);
    }
}

}  // namespace engine
