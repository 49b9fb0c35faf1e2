#pragma once

#include "ui/audio/sound_source.h"

namespace Scripts {

/// Hands on the clip events of the animator on its node.
class AnimEventCatcher : public Component {
public:
    struct AnimEvent {
        std::string name;
        /// What a template can have happen without code.
        std::optional<InGameSoundSource> sound;
        std::vector<Ref<Node>> activate;
        std::vector<Ref<Node>> deactivate;
        FIELDS(name, sound, activate, deactivate)

        Event<> action;
    };

    std::vector<AnimEvent> actions;
    FIELDS(actions)

    /// Hears every event, before the actions do.
    Event<const std::string&> Callback;

    /// Runs every action of that name, in order.
    void AnimAction(const std::string& argument);

protected:
    void Awake() override;
};

}  // namespace Scripts
