/*
 * Keeps a list of the cameras that have awoken, chooses and orders them for drawing, and builds
 * the view through which points pass between world and screen. An entry can become null, so
 * readers test each one, and Awake sweeps the null ones out.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/data/reflection.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Camera>>> awakeCameras;

}  // namespace

REGISTER_CLASS(Camera);

void LayerMask::Read(const Value& value, const Reader&) {
    bits = 0;
    for (const Value& item : value.Items()) {
        int layer = 0;
        ReadValue(item, layer);
        // `Of` gives no bits for a number out of range, which is how a bad layer shows. The list
        // [0, 3] gives 1 | 8 = 9.
        if (Of(layer).bits == 0) item.Fail("layers run from 0 to 31");
        bits |= Of(layer).bits;
    }
}

void Camera::Awake() {
    std::erase(*awakeCameras, nullptr);
    awakeCameras->emplace_back(this);
}

Ref<Camera> Camera::Main() {
    // The camera that awoke first wins. Only its node has to be active here, whereas All asks
    // about the component as well.
    const auto found = std::ranges::find_if(*awakeCameras, [](const Ref<Camera>& camera) {
        return camera && camera->isMain && camera->node->IsActiveInHierarchy();
    });
    return found != awakeCameras->end() ? *found : nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    for (const auto& camera : *awakeCameras) {
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        const auto later =
            std::ranges::find_if(cameras, [&](const Ref<Camera>& other) { return other->depth > camera->depth; });
        // Going in before the first deeper camera keeps equal depths in the order they awoke.
        cameras.insert(later, camera);
    }
    return cameras;
}

View Camera::GetView() const {
    const Vec2 center = Screen::Size() / 2.0f;
    // Half the height seen, which in perspective is taken at distance 1. On a screen 640 high, an
    // orthographic size of 5 gives a zoom of 320 / 5 = 64, and a field of view of 60 degrees gives
    // 320 / 0.577, about 554.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
    return {
        .eye = node->Position(),
        .right = node->Right(),
        .up = node->Up(),
        .forward = node->Forward(),
        .center = center,
        .zoom = halfHeight > 0 ? center.y / halfHeight : 1,
        .isPerspective = !orthographic,
        .nearClip = nearClip,
        .farClip = farClip,
    };
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return WorldToScreenPoint(world) / Vec3(Screen::Size(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(viewport * Vec3(Screen::Size(), 1));
}

Sprite Camera::RenderToSprite() const {
    const glm::ivec2 size = Screen::Size();
    // The draw list is recorded now, which freezes the picture; the renderer makes its pixels when
    // the texture is uploaded.
    return Sprite::FromTexture(Texture::FromDrawing(std::make_shared<const DrawList>(DrawCamera(*this))),
                               {.width = size.x, .height = size.y});
}

}  // namespace engine
