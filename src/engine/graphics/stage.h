#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"

namespace engine {

class Canvas;

/// The scene's drawables as they stand at one moment. Drawing and hit testing both read it, so they cannot disagree
/// about what is on top. It points into the scene, and must not be kept while the game runs on.
class Stage {
public:
    /// A drawable as one camera sees it.
    struct Item {
        const Drawable* drawable;
        /// What the masks leave of the screen.
        Rect clip;
        float opacity;
        bool canBeHit;
    };

    Stage();

    /// From back to front. Without a camera, what is on the overlay canvases.
    std::vector<Item> SeenBy(const Camera* camera) const;

private:
    static constexpr int kNoMask = -1;

    /// What sorts as one picture: a canvas, a sorting group or a lone sprite.
    struct Unit {
        int order = 0;
        const Node* node = nullptr;
        int sequence = 0;
    };

    /// What a node takes over from those above it.
    struct Context {
        const Canvas* canvas = nullptr;
        const Camera* canvasCamera = nullptr;
        std::optional<Unit> unit;
        int mask = kNoMask;
        float opacity = 1;
        bool blocksRaycasts = true;
    };

    struct Entry {
        const Drawable* drawable;
        Context context;
    };

    struct MaskLink {
        const Node* node;
        int outer;
    };

    void Visit(const Node& node, Context context);
    void Inherit(Component& component, Context& context);
    void EnterCanvas(Canvas& canvas, Context& context);
    std::vector<Rect> ClipsIn(const View& view) const;

    std::vector<Entry> entries;
    std::vector<MaskLink> masks;
    int unitCount = 0;
};

}  // namespace engine
