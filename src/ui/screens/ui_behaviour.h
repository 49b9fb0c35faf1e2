#pragma once

#include "ui/widgets/composition_root.h"

namespace Scripts {

class UIManager;

/// What happens along one edge of the screen graph.
class UIBehaviour : public DataAsset {
public:
    enum class CameraMove { None, SlotMachine, Village };
    BOOST_DESCRIBE_NESTED_ENUM(CameraMove, None, SlotMachine, Village)

    /// A section's part in a transition.
    struct Item {
        CompositionRoot::Items item = CompositionRoot::Items::None;
        /// Whether it slides.
        bool doMove = true;
        /// Whether it is shown or hidden.
        bool doVisual = true;
        FIELDS(item, doMove, doVisual)
    };

    bool playSound = false;
    InGameSoundSource sound;
    /// Where the camera stands afterwards.
    CameraMove cameraMove = CameraMove::None;
    FIELDS(playSound, sound, cameraMove)

    /// Takes input from every section, then runs Process, which must give it back to those that should have it.
    Task<> ApplyRoutine();
    /// Starts ApplyRoutine when there is a screen manager.
    void Apply();

protected:
    virtual void PlaySound() { sound.Play(); }
    virtual Task<> Process() { return {}; }

    /// Starts OnBeginBehaviour of the section's widgets. A widget's failure is logged and does not fail its task in the
    /// list, so the transition still ends with a screen that can be used.
    void CollectBeginBehaviourTasks(std::vector<Task<>>& list, CompositionRoot::Items section);

    Ref<UIManager> manager;

private:
    Task<> BeginBehaviour(Ref<Widget> widget);
};

}  // namespace Scripts
