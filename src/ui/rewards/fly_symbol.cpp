/*
 * Sends a batch of pooled symbols along bent paths. FlySymbols launches them one by one without
 * awaiting any; each Fly passes its symbol to FlyToTheEnd, which ticks it once a frame, runs its
 * callback and returns the node to the pool.
 */
#include "ui/rewards/fly_symbol.h"

#include "core/async/awaiters.h"
#include "core/pool/dynamic_pool.h"
#include "ui/audio/sound_manager.h"

namespace Scripts {
namespace {

Vec3 RandomDirectionAcross(Vec3 normal) {
    const Vec3 random{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    const Vec3 across = glm::cross(normal, random);
    // A random vector along the normal gives a zero product, which cannot be normalized. The
    // tangent point then falls on `begin` and the path is straight.
    return across == Vec3(0) ? across : glm::normalize(across);
}

}  // namespace

FlySymbol::FlySymbol(const SymbolFlight& flight, Vec3 begin, Vec3 end, Vec3 tangent, const Ref<Node>& parent)
    : begin(begin),
      end(end),
      tangent(tangent),
      duration(flight.duration),
      target(DynamicPool::Instance().Get(flight.source, parent)),
      scalePerLifetime(flight.scalePerLifetime),
      pathEvaluateCurve(flight.pathEvaluateCurve) {}

bool FlySymbol::Tick(float deltaTime) {
    // A share of the flight, not seconds: at a duration of 0.7, a frame of 0.035 s adds 0.05.
    // Without a positive duration the symbol arrives on its first tick.
    time = duration > 0 ? time + deltaTime / duration : 1;
    const float along = Clamp01(pathEvaluateCurve.Evaluate(time));
    target->SetPosition(Mix(Mix(begin, tangent, along), Mix(tangent, end, along), along));
    target->SetLocalScale(scalePerLifetime.Evaluate(time));
    return time < 1;
}

Task<> FlySymbol::Fly(std::function<void()> onComplete) const {
    // Passes a copy, as the FlySymbol that FlySymbols launches is a temporary, gone when Fly
    // returns.
    return FlyToTheEnd({target}, *this, std::move(onComplete));
}

Task<> FlySymbol::FlyToTheEnd(Owner, FlySymbol symbol, std::function<void()> onComplete) {
    while (symbol.Tick(Time::Delta())) co_await Awaiters::Yield();
    if (onComplete) RunLogged(onComplete);
    DynamicPool::Instance().Return(symbol.target);
}

Task<> FlySymbol::FlySymbols(SymbolFlight flight, Vec3 begin, Vec3 end, Ref<Node> parent,
                             std::function<void()> onRecive) {
    if (flight.startDelay > 0) co_await Awaiters::DelaySeconds(flight.startDelay);
    SoundHandle sound;
    if (!flight.soundToPlay.empty())
        sound = SoundManager::Instance().PlaySound(flight.soundToPlay, -1, 0, "Fly symbol");
    // Stops the sound on the early return below as well.
    const auto silence = Finally([sound] { sound.Stop(); });

    for (int i = 0; i < flight.count; ++i) {
        co_await Awaiters::DelaySeconds(flight.delay);
        if (!parent) co_return;
        const Vec3 tangent = begin + RandomDirectionAcross(parent->Forward()) * flight.tangentScale;
        // Only the first launch gets the callback; the exchange leaves null for the others. With a
        // count of 0 it never runs.
        FlySymbol(flight, begin, end, tangent, parent).Fly(std::exchange(onRecive, nullptr));
    }
    // The last symbol has just been launched and needs this long to arrive.
    co_await Awaiters::DelaySeconds(flight.duration);
}

}  // namespace Scripts
