/*
 * Keeps a pool of effect cameras. Get reuses the one that was returned longest ago or builds a new
 * one, then sets it up for the borrower; Return switches it off and queues it. Each camera built
 * gets its own place on a circle, and keeps it for later loans.
 */
#include "ui/effects/add_cam_manager.h"

#include "core/extensions/transform_extension.h"

namespace Scripts {

namespace {
constexpr float kStageCircleRadius = 100;
constexpr float kStageHeight = 100;
constexpr float kEffectFieldOfView = 60;
constexpr float kEffectCameraDepth = 1;
constexpr Vec3 kEffectLightAngles{75, -25, 0};
}  // namespace

REGISTER_CLASS(AddCamManager);

void AddCamManager::AdditionalCamera::Setup(int newLayer, LayerMask cullingMask, Vec2 cameraOffset, bool createLight,
                                            bool rotateCamera) {
    root->layer = layer = newLayer;
    root->SetActive(true);

    // An offset of (-5, 2) puts the camera at height 2 and z -5.
    const Vec3 position(0, cameraOffset.y, cameraOffset.x);
    camera->node->SetLocalPosition(position);
    camera->node->SetLocalEuler(Vec3(0));
    // The offset must not be zero here, because a zero vector has no direction to normalize.
    if (rotateCamera) camera->node->SetRotation(glm::quatLookAtLH(glm::normalize(-position), Vec3(0, 1, 0)));
    camera->fieldOfView = kEffectFieldOfView;
    camera->cullingMask = cullingMask;
    // The root lies halfway to the far plane: an offset of (-3, 4) has length 5, so the camera
    // sees to 10.
    camera->farClip = 2 * glm::length(cameraOffset);

    if (createLight && !light) light = Node::Create("Light", root)->Add<Light>();
    // A reused camera may still have the light of an earlier loan, which is switched off when this
    // borrower wants none.
    if (!light) return;
    light->node->SetActive(createLight);
    light->node->SetLocalEuler(kEffectLightAngles);
    light->cullingMask = cullingMask;
}

// Setup gives the layer to the root alone, so call this once the effect has been placed under it.
void AddCamManager::AdditionalCamera::ApplyLayerToAllChilds() const { TransformExtension::ApplyLayer(root, layer); }

std::shared_ptr<AddCamManager::AdditionalCamera> AddCamManager::Get(int layer, LayerMask cullingMask, Vec2 cameraOffset,
                                                                    bool createLight, bool rotateCamera) {
    const auto camera = enabledCams.emplace_back(TakeFreeCamera());
    camera->Setup(layer, cullingMask, cameraOffset, createLight, rotateCamera);
    return camera;
}

std::shared_ptr<AddCamManager::AdditionalCamera> AddCamManager::TakeFreeCamera() {
    if (!disabledCams.empty()) {
        auto camera = std::move(disabledCams.front());
        disabledCams.pop_front();
        return camera;
    }
    auto made = std::make_shared<AdditionalCamera>();
    made->root = Node::Create(fmt::format("AdditionalCamera_{}", camerasMade));
    made->root->SetPosition(GetNewCamPosition());
    made->camera = Node::Create("Camera", made->root)->Add<Camera>();
    made->camera->depth = kEffectCameraDepth;
    ++camerasMade;
    return made;
}

void AddCamManager::Return(const std::shared_ptr<AdditionalCamera>& camera) {
    // Returning a camera twice does nothing the second time, so it cannot be queued twice and lent
    // to two borrowers.
    if (std::erase(enabledCams, camera) == 0) return;
    disabledCams.push_back(camera);
    camera->root->SetActive(false);
}

Vec3 AddCamManager::GetNewCamPosition() const {
    // Camera 0 stands at (0, 100, 100), and each further one is 0.1 radians on, about 10 units
    // away from the last.
    const float angle = static_cast<float>(camerasMade) / 10;
    return {kStageCircleRadius * std::sin(angle), kStageHeight, kStageCircleRadius * std::cos(angle)};
}

}  // namespace Scripts
