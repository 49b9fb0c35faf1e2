#include "ui/screens/ui_manager.h"

#include "backend/loading_screen.h"
#include "core/hooks.h"
#include "core/state/inventory.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "ui/popups/popup.h"
#include "ui/screens/offset_replacement.h"
#include "ui/triggers/swipe_trigger.h"

namespace Scripts {

REGISTER_CLASS(UIManager);

namespace {

/// A node with everything below it, inactive parts too.
void CollectTree(const Ref<Node>& node, std::vector<Ref<Object>>& objects) {
    objects.emplace_back(node);
    for (const auto& component : node->Components()) objects.emplace_back(component);
    for (const auto& child : node->ChildList()) CollectTree(child, objects);
}

}  // namespace

void UIManager::Awake() {
    if (hasInstance()) return DestroyImmediate(node);
    *instance = this;
    *WasPopupsCheck = true;
    KeepAcrossScenes(node);
    CoreHooks::Get().GetRunOrder.Set(this, [this] { return runTypesOrder; });
    PopupCanvas();
}

void UIManager::Start() {
    if (initAtStart) Prepere();
}

// The behaviours outlive the manager, so a transition under way has to be ended here.
void UIManager::OnDestroy() {
    for (const auto& section : sections) {
        section->Expire();
        for (const auto& entry : section->items) entry->Expire();
    }
    if (!hasTransition) return;
    for (const auto& edge : transitions->items) edge.behaviour->CancelTasks();
}

void UIManager::DestroyInstance() {
    const auto leaving = *instance;
    if (!leaving) return;
    // A switch under way ends here: the manager lives until the frame's end, and the edges' behaviours for good.
    leaving->RefuseTasks();
    leaving->CancelTasks();
    for (const auto& edge : leaving->transitions->Items()) edge.behaviour->CancelTasks();
    // The widgets and popups stay in view until the scene changes, and must neither go on nor be used without their
    // manager. Whatever runs for them, or has joined them, ends now, while the manager is still there for its guards.
    std::vector<Ref<Object>> interface;
    for (const auto& canvas : {leaving->RootCanvas, leaving->popupCanvas}) {
        if (canvas) CollectTree(canvas->node, interface);
    }
    for (const auto& object : interface) object->RefuseTasks();
    for (const auto& object : interface) {
        if (object) object->CancelTasks();
        // Input that is already queued arrives before the cancel below.
        const auto component = object.As<Component>();
        if (dynamic_cast<engine::PointerHandler*>(component.Get())) component->SetEnabled(false);
    }
    *instance = nullptr;
    if (leaving->screenBlockerCanvas) leaving->LockScreen();
    engine::Input::PointerCancel();
    if (leaving->popupCanvas) engine::Destroy(leaving->popupCanvas->node);
    engine::Destroy(leaving->node);
}

Ref<Canvas> UIManager::PopupCanvas() {
    if (!popupCanvas) popupCanvas = engine::Instantiate(popupCanvasSource);
    return popupCanvas;
}

Ref<Popup> UIManager::GetPopupSource(const std::type_info& type) { return Instance().popups->GetItem(type); }

const std::type_info* UIManager::PopupSelector::Value() const {
    const auto* named = FindClass(serializedType);
    if (named && Instance().popups->TryGetItem(*named->type)) return named->type;
    Log::Error(fmt::format("Popup of type {} is not found!", serializedType));
    return nullptr;
}

Task<> UIManager::Prepere() {
    CreateCanvases();

    sections.clear();
    std::vector<Task<>> loads;
    for (const auto& section : compositionRoots->items)
        loads.push_back(sections.emplace_back(Clone(section))->Preload());
    loads.push_back(LoadOverlayTemplate());
    loads.push_back(Inventory::Instance().LoadZandor());
    if (const auto cover = *LoadingScreen::Instance) loads.push_back(cover->BeginAwaitLoading());
    co_await WhenAll(loads);
    CoreHooks::Get().PreloadVillage(Inventory::Instance().Location);

    co_await CreateSections();
    for (const auto section : home) {
        EnableInteraction(section);
        Enable(section);
    }
    currentScreen = homeScreen;
    PlaceCamera();
}

void UIManager::CreateCanvases() {
    RootCanvas = engine::Instantiate(rootCanvasSource);
    RootCanvasTransform = RootCanvas->node;
    RootScaler = RootCanvasTransform->Get<CanvasScaler>();
    XUIFixer = RootCanvasTransform->GetOrAdd<IPhoneXUIFixer>();
    *Resolution = RootScaler->referenceResolution;

    screenBlockerCanvas = engine::Instantiate(screenBlockerSource);
    UnlockScreen();
}

Task<> UIManager::CreateSections() {
    Roots.clear();
    Widgets.clear();
    for (const auto& section : sections) {
        if (!Roots.emplace(section->item, section).second) {
            throw std::logic_error(fmt::format("The section {} is listed twice", EnumName(section->item)));
        }
        co_await Instantiate(section->item);
        Disable(section->item);
        for (const auto& entry : section->items) {
            if (!Widgets.emplace(entry->type, entry).second) {
                throw std::logic_error(fmt::format("The widget {} is listed twice", entry->name));
            }
        }
    }
    for (const auto& section : sections) {
        for (const auto& entry : section->items) entry->instance->SetActive(true);
    }
}

// The scene's camera looks at the village, and the slot machine is wherever the slide to the village starts from.
void UIManager::PlaceCamera() {
    villageCamPos = Camera::Main()->node->Position();
    const Ref<UIBehaviour> toVillage = transitions->BehaviourOf(UIScreen::Slotmachine, UIScreen::Village);
    if (const auto slide = toVillage.As<OffsetReplacement>()) {
        slotmachineCamPos = villageCamPos - slide->GetCameraShift();
        CameraToSlotmachine();
    }
}

void UIManager::CameraToVillage() const { Camera::Main()->node->SetPosition(villageCamPos); }

void UIManager::CameraToSlotmachine() const { Camera::Main()->node->SetPosition(slotmachineCamPos); }

void UIManager::LockSwipe() const { RootCanvasTransform->Get<Swipe_Trigger>()->SetEnabled(false); }

void UIManager::UnlockSwipe() const { RootCanvasTransform->Get<Swipe_Trigger>()->SetEnabled(true); }

void UIManager::TestFX() const {
    engine::Instantiate(fxTest, RootCanvasTransform)->GetInChildren<ParticleSystem>()->Play();
}

}  // namespace Scripts
