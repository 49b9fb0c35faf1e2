#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Marks a singleton that survives scene loads.
struct DontDestroyOnLoad;
/// Marks a singleton whose Instance() replaces a copy found in the scene with a fresh one.
struct DontSave;

/// Base of a manager of which there is one: `class Harbour : public Singleton<Harbour, DontDestroyOnLoad>`.
/// A second copy destroys its node on waking.
template <class T, class... Markers>
class Singleton : public Component {
public:
    /// Finds or creates the instance. To keep it across a wait, hold a Ref.
    static T& Instance() {
        if (!hasInstance()) FindOrCreate();
        return **instance;
    }

    static bool hasInstance() { return static_cast<bool>(*instance); }

    /// The node goes at the end of the frame; the next Instance() makes a new one even before that.
    static void DestroyInstance() {
        if (const auto leaving = std::exchange(*instance, nullptr)) leaving->Singleton::Retire();
    }

protected:
    /// Runs once, as soon as this is the instance.
    virtual void Setup() {}

    void Awake() override {
        if (isRetired || instance->Target() == this) return;
        if (hasInstance()) {
            DestroyImmediate(node);
        } else {
            Register();
        }
    }

private:
    template <class Marker>
    static constexpr bool kIsMarked = (std::same_as<Marker, Markers> || ...);

    static void FindOrCreate() {
        for (const auto& found : FindObjectsOfType<Singleton>()) {
            if (found->isRetired) continue;
            Log::Info("Find instance for Scripts." + ClassNameOf<T>());
            if (!kIsMarked<DontSave>) return found->Register();
            found->Retire();
        }
        Log::Info("Create instance for Scripts." + ClassNameOf<T>());
        Node::Create("[" + ClassNameOf<T>() + "]")->template Add<T>();
    }

    void Register() {
        *instance = static_cast<T*>(this);
        if (kIsMarked<DontDestroyOnLoad>) KeepAcrossScenes(node);
        Setup();
    }

    void Retire() {
        isRetired = true;
        Destroy(node);
    }

    static inline PerRun<Ref<T>> instance;
    bool isRetired = false;
};

}  // namespace Scripts
