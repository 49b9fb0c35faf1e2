/*
 * Swaps an image's sprite for one that loads asynchronously, with the request counter kept in a
 * component on the image's own node.
 */
#include "ui/controls/player_picture.h"

#include "core/assets/asset_manager.h"

namespace Scripts {

REGISTER_CLASS(PlayerPicture);

Task<> PlayerPicture::Load(const Ref<Image>& image, const std::string& url, bool returnBrokenIfNull) {
    return Show(image, AssetManager::Instance().LoadIcon(url, {}, returnBrokenIfNull));
}

Task<> PlayerPicture::Show(const Ref<Image>& image, Task<Sprite> picture) {
    return image->node->GetOrAdd<PlayerPicture>()->Await(image, std::move(picture));
}

Task<> PlayerPicture::Await(Ref<Image> image, Task<Sprite> picture) {
    // Only before the first request is the sprite certain to be the template's own.
    if (requests == 0) placeholder = image->sprite;
    const int request = ++requests;
    image->sprite = placeholder;
    const auto face = co_await picture;
    // If request 2 starts while request 1 is loading, the face of request 1 is dropped. A null
    // face leaves the placeholder.
    if (face && request == requests) image->sprite = face;
}

}  // namespace Scripts
