#pragma once

#include "core/prelude.h"
#include "engine/canvas/image.h"

namespace Scripts {

/// Keeps an image that shows one player after another on the face that was asked for last, however slowly the earlier
/// ones arrive. Until a face is there, the image looks as its template has it.
class PlayerPicture : public Component {
public:
    static Task<> Load(const Ref<Image>& image, const std::string& url, bool returnBrokenIfNull = true);
    static Task<> Show(const Ref<Image>& image, Task<Sprite> picture);

private:
    Task<> Await(Ref<Image> image, Task<Sprite> picture);

    Sprite placeholder;
    int requests = 0;
};

}  // namespace Scripts
