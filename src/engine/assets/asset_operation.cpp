/*
 * Loads one asset as a chain of coroutines. Start launches Run, which has Read fetch the asset and
 * DecodePictures wait for the texture pages it shows. Run turns a std::runtime_error from either
 * into a failed outcome. The status changes only at the very end, so Result stays empty until
 * then.
 */
#include "engine/assets/asset_operation.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/display/display.h"
#include "engine/graphics/drawable.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/workers.h"

namespace engine {
namespace {

// The progress when Read is done; the pages share the remaining 0.7 equally.
constexpr float kProgressOnceRead = 0.3f;

Task<> ParseOnWorker(Owner, DocumentKind kind, std::string name) {
    const std::string path = DocumentPath(kind, name);
    const auto file = SharePath(path);
    // With no such file there is nothing to parse ahead, and the caller goes straight on to its
    // load call.
    if (!std::filesystem::exists(file)) co_return;
    AddDocument(kind, name, co_await RunOnWorker([file, path] { return Value::ReadFile(file, path); }));
}

bool IsDecoded(const Texture::Pixels& page) {
    // A wait of zero only polls, so the frame is not held up.
    return page->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

std::shared_ptr<AssetOperation> AssetOperation::Start(AssetReference reference) {
    auto operation = std::make_shared<AssetOperation>();
    operation->task = operation->Run(std::move(reference));
    return operation;
}

void AssetOperation::Release() {
    root = nullptr;
    data = nullptr;
    sound = nullptr;
    sprite = {};
    pages.clear();
}

Task<> AssetOperation::Run(AssetReference reference) {
    // Taken before the work starts, so the wait at the end concerns the frame after the beginning,
    // not one more after a long load.
    const Task<> nextFrame = NextFrame();
    // Kept aside because co_await is not allowed in a catch block and the status must stay Loading
    // until the frame has passed.
    AssetStatus outcome = AssetStatus::Succeeded;
    try {
        co_await Read(std::move(reference));
        progress = kProgressOnceRead;
        if (Display::Current() && Display::Current()->IsVisible()) co_await DecodePictures();
    } catch (const std::runtime_error& failure) {
        outcome = AssetStatus::Failed;
        error = failure.what();
        // Drops what was loaded before the failure, such as a template whose picture did not
        // decode.
        Release();
    }
    co_await nextFrame;
    status = outcome;
    progress = 1;
}

Task<> AssetOperation::Read(AssetReference reference) {
    const std::string& name = reference.Name();
    switch (reference.FindKind()) {
        case AssetReference::Kind::Template:
            co_await ParseOnWorker({this}, DocumentKind::Template, name);
            root = LoadTemplate(name);
            break;
        case AssetReference::Kind::Data:
            co_await ParseOnWorker({this}, DocumentKind::Data, name);
            data = LoadDataAsset(name);
            break;
        case AssetReference::Kind::Sprite: sprite = Sprite::Find(name); break;
        case AssetReference::Kind::Sound:
            sound = co_await RunOnWorker([file = reference.SoundFile()] { return std::make_shared<AudioClip>(file); });
            break;
        case AssetReference::Kind::Missing: throw LoadError(fmt::format("there is no asset '{}'", name));
    }
}

Task<> AssetOperation::DecodePictures() {
    for (const Sprite& shown : ShownSprites()) {
        if (const auto page = shown ? shown.Frame().texture->Load() : nullptr) pages.insert(page);
    }
    // Loops over a copy, since clearing the set during a wait would invalidate its iterators.
    for (const auto& page : std::vector(pages.begin(), pages.end())) {
        co_await WaitUntil([&page] { return IsDecoded(page); });
        // Rethrows a failure that decoding left in the future, so that Run can record it.
        page->get();
        // Four pages add 0.7 / 4 = 0.175 each.
        progress += (1 - kProgressOnceRead) / static_cast<float>(pages.size());
    }
}

std::vector<Sprite> AssetOperation::ShownSprites() const {
    // For data and sounds this sprite is empty, and DecodePictures skips it.
    if (!root) return {sprite};
    std::vector<Sprite> sprites;
    for (const auto& drawable : root->GetAllInChildren<Drawable>(true)) {
        std::ranges::move(drawable->Sprites(), std::back_inserter(sprites));
    }
    return sprites;
}

}  // namespace engine
