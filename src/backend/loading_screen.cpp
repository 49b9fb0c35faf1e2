/*
 * Moves a bar towards the measured progress of the pending loads, a step each frame, until it is
 * full. BeginAwaitLoading collects samples on the way, and RebuildCorrection turns them into a new
 * curve if `writeCorrection` is set.
 */
#include "backend/loading_screen.h"

#include "core/assets/asset_manager.h"

namespace Scripts {

REGISTER_CLASS(LoadingScreen);

namespace {

constexpr int kFramesPerSample = 3;

}  // namespace

Task<> LoadingScreen::BeginAwaitLoading() {
    node->SetActive(true);
    fill->SetSizeDelta({0, fill->SizeDelta().y});
    const double startTime = Time::RealNow();
    std::vector<Sample> samples;
    int pendingFrames = 0;
    for (float shown = 0;; co_await NextFrame()) {
        const float measured = MeasureProgress();
        // MeasureProgress has just refilled `percents`, so it must run first. Frames without a
        // pending load are not counted.
        if (!percents.empty() && ++pendingFrames % kFramesPerSample == 0)
            samples.push_back({Time::RealNow(), measured});
        const float speed = measured == 1 ? fullFillSpeed : fakeLoadingSpeed;
        // The bar never moves back when the measure drops. At speed 1, a frame of 0.02 seconds
        // takes it from 0.5 to 0.52 at most.
        if (measured > shown) shown = std::min(measured, shown + speed * Time::Delta());
        fill->SetAnchors(fill->AnchorMin(), {shown, 1});
        // The exact test works because std::min returns the measured 1 itself once the step
        // reaches it.
        if (shown == 1) break;
    }
    if (writeCorrection) RebuildCorrection(std::move(samples), startTime);
}

float LoadingScreen::MeasureProgress() {
    percents = AssetManager::Instance().GetPercentComplete();
    if (percents.empty()) return 1;
    float sum = 0;
    for (const float percent : percents) sum += writeCorrection ? percent : correction.Evaluate(percent);
    return std::min(sum / static_cast<float>(percents.size()), 1.F);
}

void LoadingScreen::RebuildCorrection(std::vector<Sample> samples, double startTime) {
    const double duration = Time::RealNow() - startTime;
    // A curve has one key per progress, and the first time it was reached counts.
    std::map<float, float> shareOfTime;
    // Progress 0.8 reached after 1 of 4 seconds gives the key 0.8 with the value 0.25.
    for (const auto& [time, progress] : samples) shareOfTime.emplace(progress, (time - startTime) / duration);
    std::vector<Curve::Key> keys;
    for (const auto& [progress, share] : shareOfTime) keys.push_back({progress, share, 0, 0});
    correction = keys.empty() ? Curve() : Curve(std::move(keys));
}

}  // namespace Scripts
