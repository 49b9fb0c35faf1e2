/*
 * Fetches players' pictures and falls back to one shared picture when that fails. LoadIcon answers
 * from `sprites`, joins a running download or starts LoadAndReturnSprite, which fills that cache.
 * After a failure LoadBrokenSprite fetches the fallback through LoadIcon itself, until
 * `isTryLoadBrokenSprite` marks the try as spent.
 */
#include "core/assets/asset_manager.h"
#include "core/hooks.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"

namespace Scripts {

Task<Sprite> AssetManager::LoadIcon(std::string url, std::string key, bool returnBrokenIfNull) {
    const auto fallbackUrl = GameParams::Instance().BROKEN_PHOTO;
    Logger::Log("Load icon from url: " + url);
    if (url.empty()) {
        Logger::LogError("Load icon failed! url is empty or null");
        if (fallbackUrl.empty()) co_return GiveUpOnBrokenSprite();
        co_return co_await LoadIcon(fallbackUrl);
    }
    if (key.empty()) key = url;
    if (sprites.contains(key)) co_return sprites.at(key);

    auto& download = sprites_loading[key];
    // The first caller starts the download; those who come while it runs await the same task.
    if (!download.IsRunning()) download = LoadAndReturnSprite(url, key);
    const auto sprite = co_await download;
    sprites_loading.erase(key);
    if (sprite) {
        Logger::Log("Load icon success! Url: " + url);
        co_return sprite;
    }
    Logger::LogError("Load icon failed! Url: " + url);
    // Stopping at the fallback's own address keeps LoadIcon and LoadBrokenSprite from calling each
    // other without end.
    if (!returnBrokenIfNull || url == fallbackUrl) co_return {};
    co_return co_await LoadBrokenSprite(url);
}

Task<Sprite> AssetManager::LoadAndReturnSprite(std::string url, std::string key) {
    Sprite sprite;
    // A download that a relogin cancels has not failed, and must not use up the one try of the fallback picture.
    try {
        sprite = co_await CoreHooks::Get().LoadImage(url);
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
    // An empty sprite is not cached, so a later request for the key downloads again.
    if (sprite) sprites[key] = sprite;
    co_return sprite;
}

Task<Sprite> AssetManager::LoadBrokenSprite(std::string failedUrl) {
    const auto fallbackUrl = GameParams::Instance().BROKEN_PHOTO;
    // Callers who arrive while the fallback is still loading get past this test and share its
    // download in LoadIcon.
    if (isTryLoadBrokenSprite) co_return brokenSprite;
    if (fallbackUrl.empty()) co_return GiveUpOnBrokenSprite();
    Logger::LogError(
        fmt::format("Load icon failed! Result is null! Url: {}. Using GameParams.Instance.BROKEN_PHOTO - ${}",
                    failedUrl, fallbackUrl));
    brokenSprite = co_await LoadIcon(fallbackUrl);
    isTryLoadBrokenSprite = true;
    co_return brokenSprite;
}

Sprite AssetManager::GiveUpOnBrokenSprite() {
    Logger::LogError("GameParams.Instance.BROKEN_PHOTO is also NULL/Empty. Return empty avatar");
    isTryLoadBrokenSprite = true;
    return brokenSprite;
}

}  // namespace Scripts
