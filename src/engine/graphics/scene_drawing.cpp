/*
 * Fills a draw list in passes, one for each camera and a last one without a camera. A pass takes
 * the stage's items in drawing order and gives each drawable a painter of its own. DrawScene
 * shares one stage among its passes, so the tree is walked once.
 */
#include "engine/graphics/scene_drawing.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/stage.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

void DrawPass(DrawList& list, const Stage& stage, const Camera* camera) {
    if (camera && camera->background) list.Clear(*camera->background);
    const View view = camera ? camera->GetView() : View();
    for (const auto& [drawable, clip, opacity, canBeHit] : stage.SeenBy(camera)) {
        if (opacity <= 0 || clip.size.x <= 0 || clip.size.y <= 0) continue;
        Painter painter(list, view, drawable->node->WorldMatrix(), clip, opacity);
        drawable->Draw(painter);
        // Keeps the box of each drawable apart from the next one's, and places the last shape,
        // which nothing else would.
        list.EndShape();
    }
}

}  // namespace

DrawList DrawScene() {
    const Stage stage;
    DrawList list(Screen::Size(), {0, 0, 0, 255});
    for (const auto& camera : Camera::All()) DrawPass(list, stage, camera.Get());
    DrawPass(list, stage, nullptr);
    return list;
}

DrawList DrawCamera(const Camera& camera) {
    DrawList list(Screen::Size());
    DrawPass(list, Stage(), &camera);
    return list;
}

}  // namespace engine
