#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/data/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/view.h"
#include "engine/scene/component.h"

namespace engine {

/// A set of layers, one bit each. Assets write it as a list of layer numbers.
struct LayerMask {
    constexpr LayerMask(std::uint32_t bits = 0) : bits(bits) {}

    static constexpr LayerMask Everything() { return ~0U; }
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? 1U << layer : 0; }

    bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    void Read(const Value& value, const Reader& reader);
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits;
};

/// Looks along its node's z axis and fills the screen. Cameras draw over each other in the order of their depth, and
/// overlay canvases over them all.
///
/// The z of a screen or viewport point is its distance in front of the camera, in world units.
class Camera final : public Component {
public:
    bool isMain = false;
    bool orthographic = false;
    /// Half the height seen, in world units. At 0 a unit is a logical pixel, however tall the screen is.
    float orthographicSize = 0;
    /// From the bottom of the screen to its top, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 10000;
    float depth = 0;
    LayerMask cullingMask = LayerMask::Everything();
    /// Without one, what earlier cameras drew shows through.
    std::optional<Color> background;

    FIELDS(isMain, orthographic, orthographicSize, fieldOfView, nearClip, farClip, depth, cullingMask, background)

    static Ref<Camera> Main();
    /// The cameras that are drawing, in the order they draw.
    static std::vector<Ref<Camera>> All();

    View GetView() const;

    Vec3 WorldToScreenPoint(Vec3 world) const { return GetView().ToScreen(world); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return GetView().RayThrough(screen).At(screen.z); }
    /// The viewport runs from 0 to 1 across and up the screen.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    /// A still of what the camera sees now, enabled or not, at the size of the screen. It is transparent where there
    /// is nothing and no background.
    Sprite RenderToSprite() const;

private:
    void Awake() override;
};

}  // namespace engine
