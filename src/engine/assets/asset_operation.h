#pragma once

#include <set>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/data/data_asset.h"
#include "engine/data/library.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace engine {

class AudioClip;

BOOST_DEFINE_ENUM_CLASS(AssetStatus, Loading, Succeeded, Failed)

/// One load of one asset. Files are read and pictures decoded off the main thread, and the load ends, never in the
/// frame it began, when the asset can be shown without a stall. Its pictures stay in memory until it is released.
class AssetOperation final : public Object {
public:
    static std::shared_ptr<AssetOperation> Start(AssetReference reference);

    AssetStatus Status() const { return status; }
    /// From 0 to 1.
    float Progress() const { return progress; }
    /// Why it failed.
    const std::string& Error() const { return error; }
    /// Ends with the load, and does not throw when that failed.
    Task<> AsTask() const { return task; }

    /// The asset as a `Sprite`, a `std::shared_ptr` to a data asset or an `AudioClip`, or a `Ref` to a template's root
    /// or to a component on it. Empty unless the load succeeded and the asset is such a thing.
    template <class T>
    T Result() const {
        T result{};
        if (status == AssetStatus::Succeeded) Extract(result);
        return result;
    }

    /// Lets go of the asset of a finished load. Dropping the operation does the same.
    void Release();

private:
    Task<> Run(AssetReference reference);
    Task<> Read(AssetReference reference);
    Task<> DecodePictures();
    std::vector<Sprite> ShownSprites() const;

    void Extract(Sprite& result) const { result = sprite; }
    void Extract(std::shared_ptr<AudioClip>& result) const { result = sound; }
    void Extract(std::shared_ptr<const AudioClip>& result) const { result = sound; }
    void Extract(Ref<Node>& result) const { result = root; }
    template <class T>
    void Extract(Ref<T>& result) const {
        if (root) result = root->Get<T>();
    }
    template <class T>
    void Extract(std::shared_ptr<T>& result) const {
        result = std::dynamic_pointer_cast<T>(data);
    }

    AssetStatus status = AssetStatus::Loading;
    float progress = 0;
    std::string error;
    Task<> task;
    Ref<Node> root;
    std::shared_ptr<DataAsset> data;
    std::shared_ptr<AudioClip> sound;
    Sprite sprite;
    std::set<Texture::Pixels> pages;
};

}  // namespace engine
