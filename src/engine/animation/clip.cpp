/*
 * Turns the authored form of an animation into tracks of keys and samples those tracks at a given
 * time. Clip::Read takes the top-level fields first, passes each property of each node to
 * ReadTrack, then reads the events. Flags and numbers travel as a Vec4, so Sample and Blend can
 * mix them without knowing their type. Sample searches the keys by bisection, so ReadTrack rejects
 * keys that are out of order.
 */
#include "engine/animation/clip.h"

#include "engine/data/reflection.h"
#include "engine/graphics/sprite.h"

namespace engine {
namespace {

struct AuthoredClip {
    // Unset when not written, which lets Clip::Read work the length out instead.
    std::optional<float> length;
    bool loop = false;
    Ease ease = Ease::InOutSine;
    Value tracks;
    Value events;
    FIELDS(length, loop, ease, tracks, events)
};

bool IsStepped(AnimatedProperty property) {
    return property == AnimatedProperty::active || property == AnimatedProperty::sprite;
}

template <class T>
T ReadOver(const Value& value, T defaults = {}) {
    // The defaults are themselves the target, so whatever the value does not set keeps its
    // default.
    ReadValue(value, defaults);
    return defaults;
}

Vec4 ReadNumbers(AnimatedProperty property, const Value& value) {
    using enum AnimatedProperty;
    switch (property) {
        case position: return {ReadOver(value, Vec3(0)), 0};
        // A lone number turns about z: 90 becomes (0, 0, 90).
        case rotation: return {value.IsScalar() ? Vec3(0, 0, value.Number()) : ReadOver(value, Vec3(0)), 0};
        case scale: return {ReadOver(value, Vec3(1)), 0};
        case alpha: return Vec4(ReadOver<float>(value));
        // This compiles only while Color is trivially copyable and as large as a Vec4.
        case color: return std::bit_cast<Vec4>(ReadOver<Color>(value));
        case active: return Vec4(value.Bool() ? 1.0f : 0.0f);
        case sprite: break;
    }
    return Vec4(0);
}

Track::Key ReadKeyValue(AnimatedProperty property, const Value& value) {
    if (property != AnimatedProperty::sprite) return {.numbers = ReadNumbers(property, value)};
    // A "+suffix" depends on the sprite a particular node has at rest, so it stays text here; a
    // full name goes through Sprite.
    return {.sprite = value.Text().starts_with('+') ? value.Text() : ReadOver<Sprite>(value).Name()};
}

Track ReadTrack(const std::string& target, const Value& keys, Ease defaultEase) {
    Track track{target, ReadOver<AnimatedProperty>(keys.KeyAsValue())};
    // A list that starts with a scalar is one value, not keys: [1, 2, 0] is a position, while [[0,
    // a], [0.5, b]] is two keys. A constant becomes a single key at time 0.
    const bool isConstant = keys.IsScalar() || keys.Items().empty() || keys.Items().front().IsScalar();
    if (isConstant) {
        track.keys.push_back(ReadKeyValue(track.property, keys));
        return track;
    }
    for (const auto& authored : keys.Items()) {
        const auto& parts = authored.Items();
        if (parts.size() != 2 && parts.size() != 3) authored.Fail("expected [time, value] or [time, value, ease]");
        auto key = ReadKeyValue(track.property, parts[1]);
        key.time = ReadOver<float>(parts[0]);
        key.ease = parts.size() == 3 ? ReadOver<Ease>(parts[2]) : defaultEase;
        // Equal times pass and make a jump: with keys at 0, 1 and 1, the value heads for the
        // second key until time 1 and is the third from then on.
        if (!track.keys.empty() && key.time < track.keys.back().time) authored.Fail("keys must be in order of time");
        track.keys.push_back(std::move(key));
    }
    return track;
}

ClipEvent ReadEvent(const Value& authored) {
    const auto& parts = authored.Items();
    if (parts.size() != 2) authored.Fail("expected [time, name]");
    return {ReadOver<float>(parts[0]), parts[1].Text()};
}

}  // namespace

REGISTER_CLASS(ClipSet);

Pose Blend(AnimatedProperty property, const Pose& from, const Pose& to, float t) {
    return IsStepped(property) ? to : Pose{Mix(from.numbers, to.numbers, t)};
}

Pose Track::Sample(float time) const {
    // The pose only views the key's sprite name, so it must not outlive the track's keys.
    const auto poseOf = [](const Key& key) { return Pose{key.numbers, key.sprite}; };
    // Finds the first key later than the time, so next->time > time >= last.time and the division
    // below never meets a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return poseOf(keys.front());
    const Key& last = *std::prev(next);
    if (next == keys.end() || IsStepped(property)) return poseOf(last);
    // With keys at 1 and 3, time 1.5 gives (1.5 - 1) / 2 = 0.25, shaped by the later key's ease.
    return {Mix(last.numbers, next->numbers, Evaluate(next->ease, (time - last.time) / (next->time - last.time)))};
}

// Assigning a fresh clip first drops earlier tracks and events and restarts the length at 0, on
// which the maxima below build.
void Clip::Read(const Value& value, const Reader&) {
    const auto authored = ReadOver<AuthoredClip>(value);
    *this = {.loop = authored.loop};
    for (const auto& node : authored.tracks.Members()) {
        for (const auto& keys : node.Members()) {
            length = std::max(length, tracks.emplace_back(ReadTrack(node.Key(), keys, authored.ease)).keys.back().time);
        }
    }
    for (const auto& written : authored.events.Items()) {
        auto event = ReadEvent(written);
        if (!events.empty() && event.time < events.back().time) written.Fail("events must be in order of time");
        length = std::max(length, event.time);
        events.push_back(std::move(event));
    }
    // A written length wins even when it is shorter: a last key at 2 with length 1.5 gives 1.5.
    length = authored.length.value_or(length);
}

}  // namespace engine
