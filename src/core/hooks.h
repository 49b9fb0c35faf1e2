#pragma once

#include "core/prelude.h"

namespace engine {
class Sprite;
}

namespace Scripts {

class RunTypesOrder;
struct ReturnBackGifts;
struct Zandor;

/// The player whom the stored login record names.
struct LastPlayer {
    std::string id;
    int location = 0;
};

/// Everything the core asks of the layers above it, which set these when they start.
struct CoreHooks {
    static CoreHooks& Get() {
        static PerRun<CoreHooks> hooks;
        return *hooks;
    }

    /// Asks the lost-connection question; true means try again.
    Hook<Task<bool>()> Continuation;
    Hook<void()> Relogin;
    /// Yields an empty sprite when the picture cannot be had.
    Hook<Task<Sprite>(std::string url)> LoadImage;
    /// The address of the asset packs, for the log.
    Hook<std::string()> BundleDownload;
    Hook<std::optional<LastPlayer>()> GetLastPlayer;
    Hook<Task<ReturnBackGifts>()> GetReturnBackGifts;

    Hook<Task<std::shared_ptr<Zandor>>()> GetZandor;
    Hook<void(std::string globalId, std::function<void(const std::string&)> onMessage)> SubscribeToPlayer;
    Hook<void()> UnsubscribeFromPlayer;

    Hook<std::shared_ptr<RunTypesOrder>()> GetRunOrder;

    /// The identifiers of the village table in its order; nothing while the table is not loaded.
    Hook<std::optional<std::vector<std::string>>()> GetVillageIdentifiers;
    /// Starts loading a location's village and slot-machine skin.
    Hook<void(int location)> PreloadVillage;
};

}  // namespace Scripts
