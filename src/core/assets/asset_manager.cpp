/*
 * Loads assets by reference and shares one operation among all who ask for the same one. A request
 * is answered from `loaded`, or else joins or opens an entry in `loading`, where Attempt tries
 * until it succeeds or another try is ruled out. Success moves the entry from one map to the
 * other, so an asset is never in both.
 */
#include "core/assets/asset_manager.h"

#include "core/hooks.h"
#include "core/logging/logger.h"

namespace Scripts {
namespace {

constexpr std::string_view kStartUpScene = "Loading";

void LogFailedLoad(const AssetReference& asset, const AssetOperation& operation) {
    const auto message = fmt::format("Status = {}, Result = {}", EnumName(operation.Status()), operation.Error());
    Logger::LogError(
        fmt::format("Error asset loading! url = {}, loadingBundleName = Loading asset. AssetGUID = {}, Message = {}",
                    CoreHooks::Get().BundleDownload(), asset.Name(), message));
    Logger::LogError(message);
}

bool CanAskPlayer() { return CoreHooks::Get().Continuation && ActiveSceneName() != kStartUpScene; }

/// False when the question could not be put, as in the frames of a relogin that have no interface.
Task<bool> AskPlayer(Owner) {
    const auto wantsRetry = CoreHooks::Get().Continuation();
    // A relogin takes the question away, but whoever wants the asset in the next login still waits for this load.
    co_await WhenFinished(wantsRetry);
    // Only an answered "no" starts a relogin, and even then the result is true and the load is
    // tried again. A question that failed ends the load.
    if (wantsRetry.IsDone() && !wantsRetry.Result()) CoreHooks::Get().Relogin();
    co_return !wantsRetry.IsFailed();
}

}  // namespace

REGISTER_CLASS(AssetManager);

Task<AssetManager::Operation> AssetManager::Load(AssetReference asset, AssetTag tag, std::function<void()> onLoadFail,
                                                 bool mayRetry) {
    if (const auto found = loaded.find(asset); found != loaded.end()) return FromResult(found->second.operation);
    // For an asset already in flight the caller's `onLoadFail` and `mayRetry` have no effect: it
    // gets the outcome of the running attempt.
    const auto [entry, isNew] = loading.try_emplace(asset, Entry{std::move(tag)});
    if (isNew) entry->second.outcome = Attempt(std::move(asset), std::move(onLoadFail), mayRetry);
    return entry->second.outcome;
}

Task<AssetManager::Operation> AssetManager::Attempt(AssetReference asset, std::function<void()> onLoadFail,
                                                    bool mayRetry) {
    // Clears the entry however the attempt ends. After a success it has already moved to `loaded`,
    // and there is nothing left to erase.
    const auto inFlight = Finally([this, asset] { loading.erase(asset); });
    while (true) {
        const auto operation = loading.at(asset).operation = AssetOperation::Start(asset);
        // The extra frame keeps Attempt from finishing inside Load's call, which still writes and
        // reads the entry after it.
        co_await WhenAll({operation->AsTask(), NextFrame()});
        if (operation->Status() == AssetStatus::Succeeded) {
            loaded.insert(loading.extract(asset));
            co_return operation;
        }
        LogFailedLoad(asset, *operation);
        if (onLoadFail) RunLogged(onLoadFail);
        // The failed operation is returned and its entry dropped, so the next Load of this asset
        // starts afresh.
        if (!mayRetry || !CanAskPlayer() || !co_await AskPlayer({this})) co_return operation;
    }
}

std::vector<float> AssetManager::GetPercentComplete() const {
    std::vector<float> fractions;
    for (const auto& [asset, entry] : loading) {
        // A load that failed and waits for the player's answer is still in `loading`, but adds no
        // fraction.
        if (entry.operation->Status() == AssetStatus::Loading) fractions.push_back(entry.operation->Progress());
    }
    return fractions;
}

void AssetManager::Unload(const AssetTag& tag, const std::function<bool(const AssetReference&)>& predicate) {
    std::erase_if(loaded,
                  [&](const auto& load) { return load.second.tag == tag && (!predicate || predicate(load.first)); });
}

void AssetManager::UnloadObject(const Ref<Object>& thing) {
    std::erase_if(loaded, [&](const auto& load) {
        const AssetOperation& operation = *load.second.operation;
        // `thing` is tested first so that a null one releases nothing.
        return thing && (operation.Result<Ref<Node>>().Target() == thing.Target() ||
                         operation.Result<std::shared_ptr<DataAsset>>().get() == thing.Target());
    });
}

}  // namespace Scripts
