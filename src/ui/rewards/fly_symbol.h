#pragma once

#include "core/prelude.h"
#include "engine/tween/ease.h"

namespace Scripts {

/// How a batch of symbols flies. Its fields are those a template sets; the caller adds the two ends.
struct SymbolFlight {
    /// The template of a symbol.
    Ref<Node> source;
    int count = 10;
    /// Seconds in the air, before each launch, and before the first wait.
    float duration = 0.7f;
    float delay = 0.05f;
    float startDelay = 0;
    /// How far, in world units and a random direction, each path is bent at its start.
    float tangentScale = 500;
    Curve scalePerLifetime;
    Curve pathEvaluateCurve;
    /// Plays for as long as the batch lasts.
    std::string soundToPlay;
    FIELDS(source, count, duration, delay, startDelay, tangentScale, scalePerLifetime, pathEvaluateCurve, soundToPlay)
};

/// A pooled symbol on its way along a quadratic Bézier curve in world space.
class FlySymbol {
public:
    FlySymbol(const SymbolFlight& flight, Vec3 begin, Vec3 end, Vec3 tangent, const Ref<Node>& parent);

    /// False once it has arrived.
    bool Tick(float deltaTime);

    /// Flies it to the end and gives the symbol back to the pool. The flight belongs to the symbol's node.
    Task<> Fly(std::function<void()> onComplete) const;

    /// Launches the symbols one after another under `parent`, in whose plane the paths bend. `onRecive` runs when the
    /// first arrives, and the task ends about when the last does.
    static Task<> FlySymbols(SymbolFlight flight, Vec3 begin, Vec3 end, Ref<Node> parent,
                             std::function<void()> onRecive = {});

private:
    static Task<> FlyToTheEnd(Owner, FlySymbol symbol, std::function<void()> onComplete);

    Vec3 begin, end, tangent;
    float time = 0;
    float duration;
    Ref<Node> target;
    Curve scalePerLifetime;
    Curve pathEvaluateCurve;
};

}  // namespace Scripts
