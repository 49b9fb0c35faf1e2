#pragma once

#include "core/assets/asset_manager.h"

namespace Scripts {

/// A table row that names an asset, and loads it on request with the row's key as the tag.
template <class T>
struct AssetItem {
    std::string key;
    AssetReference value;
    FIELDS(key, value)

    const std::string& Key() const { return key; }
    operator const AssetReference&() const { return value; }

    /// Joins a load in progress. A load that fails leaves the row unloaded, so the next call tries again.
    Task<> PreloadAsset() {
        if (!IsLoaded() && !load.IsRunning()) load = AssetManager::Instance().LoadAssetTask<T>(value, key);
        return load;
    }

    /// A load in progress goes on.
    void UnloadAsset() {
        AssetManager::Instance().Unload(key);
        if (!load.IsRunning()) load = {};
    }

    /// Empty until it has loaded.
    Loaded<T> GetValue() const { return load.IsDone() ? load.Result() : Loaded<T>(); }
    bool IsLoaded() const { return static_cast<bool>(GetValue()); }

private:
    Task<Loaded<T>> load;
};

}  // namespace Scripts
