#pragma once

#include "core/singleton/singleton.h"
#include "engine/assets/asset_operation.h"

namespace Scripts {

/// How a loaded `T` is held: a data asset by std::shared_ptr, a template's root or a component on it by Ref, and
/// anything else, such as a Sprite, as it is.
template <class T>
using Loaded = std::conditional_t<std::derived_from<T, DataAsset>, std::shared_ptr<T>,
                                  std::conditional_t<std::derived_from<T, Object>, Ref<T>, T>>;

/// What loads are released by: a text, or the object that asked for them.
using AssetTag = std::variant<std::string, const Object*>;

/// Attach `onComplete` right after asking; it is never called in the same frame.
template <class T>
struct LoadHandle {
    Task<> loadTask;
    Hook<void(Loaded<T>)> onComplete;
};

/// Loads assets and players' pictures, each once however many ask. What it holds outlives scenes and logins.
class AssetManager : public Singleton<AssetManager, DontDestroyOnLoad> {
public:
    /// Finished at once for a loaded asset. A failed attempt runs `onLoadFail` and asks the player before it is
    /// repeated, except in the start-up scene, where the result is empty. Only the first caller's tag is recorded.
    template <class T>
    Task<Loaded<T>> LoadAssetTask(AssetReference asset, AssetTag tag, std::function<void()> onLoadFail = {}) {
        const auto operation = co_await Load(std::move(asset), std::move(tag), std::move(onLoadFail), true);
        co_return operation->template Result<Loaded<T>>();
    }

    /// One attempt and no question; a failure delivers an empty result.
    template <class T>
    std::shared_ptr<LoadHandle<T>> LoadAsset(const AssetReference& asset, AssetTag tag) {
        const auto handle = std::make_shared<LoadHandle<T>>();
        handle->loadTask = Deliver(Load(asset, std::move(tag), {}, false), handle);
        return handle;
    }

    /// From 0 to 1, for each load in flight.
    std::vector<float> GetPercentComplete() const;

    /// These release finished loads only.
    void Unload(const AssetTag& tag, const std::function<bool(const AssetReference&)>& predicate = {});
    void UnloadObject(const Ref<Object>& thing);

    /// A player's picture, cached under `key` or else its address. It never throws: a failed download yields the
    /// fallback picture when `returnBrokenIfNull` is set, and an empty address yields it regardless.
    Task<Sprite> LoadIcon(std::string url, std::string key = {}, bool returnBrokenIfNull = true);

private:
    using Operation = std::shared_ptr<AssetOperation>;

    struct Entry {
        AssetTag tag;
        /// The latest attempt.
        Operation operation;
        /// Yields the last attempt.
        Task<Operation> outcome;
    };

    template <class T>
    Task<> Deliver(Task<Operation> load, std::shared_ptr<LoadHandle<T>> handle) {
        co_await WhenAll({load, NextFrame()});
        handle->onComplete(load.Result()->template Result<Loaded<T>>());
    }

    Task<Operation> Load(AssetReference asset, AssetTag tag, std::function<void()> onLoadFail, bool mayRetry);
    Task<Operation> Attempt(AssetReference asset, std::function<void()> onLoadFail, bool mayRetry);

    Task<Sprite> LoadAndReturnSprite(std::string url, std::string key);
    Task<Sprite> LoadBrokenSprite(std::string failedUrl);
    Sprite GiveUpOnBrokenSprite();

    std::map<AssetReference, Entry> loaded;
    std::map<AssetReference, Entry> loading;

    std::map<std::string, Sprite> sprites;
    std::map<std::string, Task<Sprite>> sprites_loading;
    Sprite brokenSprite;
    bool isTryLoadBrokenSprite = false;
};

}  // namespace Scripts
