/*
 * Sends a PNG from the picture directory, provided its name is the fallback avatar or one listed
 * in the balance.
 */
#include <fstream>
#include <sstream>

#include "server/host.h"
#include "server/routes/routes.h"
#include "server/support/lookup.h"

namespace server {

HttpResponse ServePicture(const Host& host, const std::string& file) {
    const auto& social = host.balance.social;
    const auto avatar = file.substr(0, file.rfind('.'));
    if (file != avatar + ".png" || (avatar != social.fallbackAvatar && !Contains(social.avatars, avatar))) {
        return Failure(404, "there is no such picture");
    }
    std::ostringstream bytes;
    // Inserting a stream buffer that yields no characters sets failbit, so a missing file and an
    // empty one both get 404.
    if (!(bytes << std::ifstream(host.options.pictureDirectory / file, std::ios::binary).rdbuf())) {
        return Failure(404, "the picture is not installed");
    }
    return {.contentType = "image/png", .body = std::move(bytes).str()};
}

}  // namespace server
