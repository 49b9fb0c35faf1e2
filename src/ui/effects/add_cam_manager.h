#pragma once

#include <deque>
#include "core/singleton/singleton.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"

namespace Scripts {

/// Lends out cameras that draw effects over the whole scene, interface included.
class AddCamManager : public Singleton<AddCamManager> {
public:
    /// A perspective camera with a stage of its own: put the effect under `root`.
    struct AdditionalCamera {
        Ref<Node> root;
        Ref<Camera> camera;
        Ref<Light> light;
        int layer = 0;

        /// `cameraOffset` is the camera's place along the root's z, and its height. With `rotateCamera` it looks at
        /// the root.
        void Setup(int newLayer, LayerMask cullingMask, Vec2 cameraOffset, bool createLight, bool rotateCamera);
        void ApplyLayerToAllChilds() const;
    };

    std::shared_ptr<AdditionalCamera> Get(int layer, LayerMask cullingMask, Vec2 cameraOffset, bool createLight,
                                          bool rotateCamera);
    /// A camera that is not lent out is ignored.
    void Return(const std::shared_ptr<AdditionalCamera>& camera);

    Vec3 GetNewCamPosition() const;

private:
    std::shared_ptr<AdditionalCamera> TakeFreeCamera();

    std::vector<std::shared_ptr<AdditionalCamera>> enabledCams;
    std::deque<std::shared_ptr<AdditionalCamera>> disabledCams;
    int camerasMade = 0;
};

}  // namespace Scripts
