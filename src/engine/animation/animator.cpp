/*
 * Plays clips on numbered layers and writes the combined poses to node properties through
 * channels. Prepare looks up a clip and binds its tracks, Switch makes it the layer's current
 * playback, and Update advances the playbacks before ShowPose overlays the layers in rising order,
 * so that a higher one wins. Poses has one slot per channel; an empty slot means that no layer
 * drives it. The tasks of Play and Queue only watch a playback, and end once it has run through or
 * its layer has dropped it.
 */
#include "engine/animation/animator.h"

#include "engine/base/time.h"
#include "engine/data/reflection.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {
// Sums of frame times fall just short of a round length, which would cost a whole frame.
constexpr float kClipEndTolerance = 1e-4f;
}  // namespace

REGISTER_CLASS(Animator);

const Clip* Animator::FindClip(std::string_view name) const {
    // The animator's own clips hide library clips of the same name.
    if (const auto own = clips.find(name); own != clips.end()) return &own->second;
    return library && library->clips.contains(name) ? &library->clips.find(name)->second : nullptr;
}

const Clip& Animator::GetClip(std::string_view name) const {
    if (const auto* clip = FindClip(name)) return *clip;
    throw std::logic_error(fmt::format("The animator of {} has no clip \"{}\"", node->Path(), name));
}

Task<> Animator::Play(std::string_view name, const PlayOptions& options) {
    // Comes first, so that an unknown name throws before the layer is touched.
    const auto playback = Prepare(name, options);
    auto& layer = layers[options.layer];
    layer.queue.clear();
    Switch(layer, playback);
    ShowPose();
    return WhenRunThrough(playback);
}

Task<> Animator::Queue(std::string_view name, const PlayOptions& options) {
    auto& layer = layers[options.layer];
    if (!layer.current) return Play(name, options);
    // A clip that holds its last pose is still current. The next Update finds it at its end and
    // switches, with the whole frame time left for the new clip.
    return WhenRunThrough(layer.queue.emplace_back(Prepare(name, options)));
}

void Animator::Stop(int layer) {
    layers.erase(layer);
    ShowPose();
}

std::string_view Animator::CurrentClip(int layer) const {
    const auto found = layers.find(layer);
    // The view points into the playback's name, so it is valid only while that playback exists.
    return found != layers.end() && found->second.current ? found->second.current->name : std::string_view();
}

void Animator::OnEnable() {
    // No fade, since the layer may still hold a playback from before the animator was disabled.
    if (!autoPlay.empty()) Play(autoPlay, {.fade = 0});
}

void Animator::Update() {
    const auto isMoving = [](const auto& entry) {
        const auto& [current, previous, queue] = entry.second;
        return current && (current->loop || !current->hasRunThrough || previous || !queue.empty());
    };
    // Writes nothing while all layers are at a standstill, which leaves the nodes free for other
    // code to change.
    if (std::ranges::none_of(layers, isMoving)) return;

    std::vector<std::string> events;
    for (auto& [index, layer] : layers) {
        if (layer.current) Advance(layer, Time::Delta() * std::max(speed, 0.0f), events);
    }
    // Done before ShowPose, so that the properties of an ended upper layer fall back in this same
    // frame.
    std::erase_if(layers, [&](const auto& entry) { return entry.first > 0 && !isMoving(entry); });
    ShowPose();
    // Handlers come last, since they may play other clips.
    for (const auto& event : events) onEvent(event);
}

// Every rest pose is taken before any clip has moved a node.
void Animator::Bind() {
    const auto bindAll = [this](const auto& named) {
        for (const auto& [name, clip] : named) {
            for (const auto& track : clip.tracks) {
                // Prepare binds again to pick up clips added since. The key is the track's
                // address, so a clip's tracks must stay in place while it plays.
                if (!channelOfTrack.contains(&track)) channelOfTrack.emplace(&track, ChannelFor(track));
            }
        }
    };
    bindAll(clips);
    if (library) bindAll(library->clips);
}

std::size_t Animator::ChannelFor(const Track& track) {
    auto target = node->Find(track.target);
    if (!target) target = node->FindDescendant(track.target);
    if (!target) throw std::logic_error(fmt::format("{} has no node {} to animate", node->Path(), track.target));
    // Tracks for the same property of the same node share a channel, and with it one rest pose and
    // one slot in Poses.
    const auto known =
        std::ranges::find_if(channels, [&](const Channel& channel) { return channel.Drives(target, track.property); });
    if (known != channels.end()) return known - channels.begin();
    channels.emplace_back(target, track.property);
    return channels.size() - 1;
}

std::shared_ptr<Animator::Playback> Animator::Prepare(std::string_view name, const PlayOptions& options) {
    const Clip& clip = GetClip(name);
    Bind();
    return std::make_shared<Playback>(
        Playback{std::string(name), &clip, options.loop.value_or(clip.loop), options.fade.value_or(fade)});
}

Task<> Animator::WhenRunThrough(const std::shared_ptr<Playback>& playback) {
    // Held weakly, so that a playback dropped by its layer is gone and ends the wait.
    return WaitUntil([self = Ref(this), watched = std::weak_ptr(playback)] {
        const auto playing = watched.lock();
        return !playing || playing->hasRunThrough || !self || !self->IsActiveAndEnabled();
    });
}

void Animator::Switch(Layer& layer, std::shared_ptr<Playback> next) {
    layer.previous.reset();
    // A fade that is cut short loses its older clip: at most two playbacks blend in a layer.
    if (layer.current && next->fade > 0) layer.previous = *layer.current;
    layer.current = std::move(next);
}

void Animator::Advance(Layer& layer, float seconds, std::vector<std::string>& events) {
    if (auto& fading = layer.previous) {
        fading->time += seconds;
        if (fading->loop && fading->clip->length > 0) fading->time = std::fmod(fading->time, fading->clip->length);
    }
    while (true) {
        Playback& playback = *layer.current;
        const Clip& clip = *playback.clip;
        // With a length of 1, a time of 0.9 and 0.25 seconds to go, the step is 0.1 and 0.15
        // seconds are left. A loop restarts at 0 and the next pass takes it to 0.15.
        const bool endsCycle = playback.time + seconds + kClipEndTolerance >= clip.length;
        const float step = endsCycle ? clip.length - playback.time : seconds;
        playback.time = endsCycle ? clip.length : playback.time + step;
        playback.age += seconds;
        seconds = std::max(seconds - step, 0.0f);
        // Stops at the first event that is not yet due, so a clip's events must be sorted by time.
        while (playback.nextEvent < clip.events.size() && clip.events[playback.nextEvent].time <= playback.time) {
            events.push_back(clip.events[playback.nextEvent++].name);
        }
        if (!endsCycle) break;

        playback.hasRunThrough = true;
        // The queue comes before the loop, so a looping clip gives way at the end of its cycle. A
        // loop no longer than the tolerance stops here, since a clip of no length would never use
        // up the seconds.
        if (!layer.queue.empty()) {
            Switch(layer, layer.queue.front());
            layer.queue.pop_front();
        } else if (playback.loop && clip.length > kClipEndTolerance) {
            playback.time = 0;
            // The next pass adds the leftover seconds again, so they are taken off here.
            playback.age -= seconds;
            playback.nextEvent = 0;
        } else {
            break;
        }
    }
    if (layer.current->age >= layer.current->fade) layer.previous.reset();
}

void Animator::Overlay(const Playback& playback, Poses& poses) const {
    for (const auto& track : playback.clip->tracks) poses[channelOfTrack.at(&track)] = track.Sample(playback.time);
}

void Animator::Overlay(const Layer& layer, Poses& poses) const {
    if (!layer.current) return;
    if (!layer.previous) return Overlay(*layer.current, poses);

    // Both sides start from the layers below, so a property that only one of the clips animates
    // blends with what lies beneath, or with neutral.
    Poses fading = poses;
    Overlay(*layer.previous, fading);
    Overlay(*layer.current, poses);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        if (!fading[i] && !poses[i]) continue;
        const Pose neutral = channels[i].Neutral();
        // Switch keeps a previous playback only for a fade above 0, so this never divides by zero.
        // An age of 0.1 in a fade of 0.5 gives 0.2.
        poses[i] = Blend(channels[i].Property(), fading[i].value_or(neutral), poses[i].value_or(neutral),
                         layer.current->age / layer.current->fade);
    }
}

void Animator::ShowPose() {
    Poses poses(channels.size());
    for (const auto& [index, layer] : layers) Overlay(layer, poses);
    for (std::size_t i = 0; i < poses.size(); ++i) channels[i].Apply(poses[i]);
}

}  // namespace engine
