#pragma once

#include <deque>

#include "engine/animation/channel.h"
#include "engine/base/event.h"
#include "engine/tasks/task.h"

namespace engine {

struct PlayOptions {
    /// A higher layer overrides the properties that its clip animates. A clip that ends on layer 0 holds its last pose;
    /// on any other layer it lets go.
    int layer = 0;
    /// The clip's own setting by default.
    std::optional<bool> loop;
    /// Seconds to cross-fade from what the layer was playing; the animator's `fade` by default.
    std::optional<float> fade;
};

/// Plays clips on its node and the nodes below it. A property that no playing clip animates goes back to rest and is
/// then left alone. Playback stands still while the animator is inactive or disabled.
class Animator final : public Component {
public:
    std::map<std::string, Clip, std::less<>> clips;
    /// Further clips, shared with other animators.
    std::shared_ptr<ClipSet> library;
    /// The clip that starts whenever the animator is enabled.
    std::string autoPlay;
    float speed = 1;
    float fade = 0;
    FIELDS(clips, library, autoPlay, speed, fade)

    /// Raised with the name of each clip event that playback passes.
    Event<const std::string&> onEvent;

    /// Null when there is no such clip.
    const Clip* FindClip(std::string_view name) const;
    /// In seconds at speed 1. This and the calls below throw when there is no such clip.
    float Length(std::string_view name) const { return GetClip(name).length; }

    /// Shows the clip's first pose at once and empties the layer's queue. The task ends when the clip has run through
    /// once or has been replaced, or the animator stops running.
    Task<> Play(std::string_view name, const PlayOptions& options = {});
    /// Plays the clip when those before it have ended; a looping one ends with its current cycle.
    Task<> Queue(std::string_view name, const PlayOptions& options = {});
    /// Lets go of a layer's properties and empties its queue.
    void Stop(int layer = 0);

    /// Empty when the layer has no clip.
    std::string_view CurrentClip(int layer = 0) const;

private:
    struct Playback {
        std::string name;
        const Clip* clip = nullptr;
        bool loop = false;
        float fade = 0;
        /// Within the current cycle, and since the start.
        float time = 0, age = 0;
        std::size_t nextEvent = 0;
        bool hasRunThrough = false;
    };

    struct Layer {
        std::shared_ptr<Playback> current;
        /// A copy of what is fading out, which holds no task up.
        std::optional<Playback> previous;
        std::deque<std::shared_ptr<Playback>> queue;
    };

    using Poses = std::vector<std::optional<Pose>>;

    void Awake() override { Bind(); }
    void OnEnable() override;
    void Update() override;

    const Clip& GetClip(std::string_view name) const;
    void Bind();
    std::size_t ChannelFor(const Track& track);
    std::shared_ptr<Playback> Prepare(std::string_view name, const PlayOptions& options);
    Task<> WhenRunThrough(const std::shared_ptr<Playback>& playback);
    static void Switch(Layer& layer, std::shared_ptr<Playback> next);
    static void Advance(Layer& layer, float seconds, std::vector<std::string>& events);
    void Overlay(const Playback& playback, Poses& poses) const;
    void Overlay(const Layer& layer, Poses& poses) const;
    void ShowPose();

    std::vector<Channel> channels;
    std::unordered_map<const Track*, std::size_t> channelOfTrack;
    std::map<int, Layer> layers;
};

}  // namespace engine
