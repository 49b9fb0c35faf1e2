#include "platform/address_opener.h"

#include <algorithm>

namespace platform {

bool AddressOpener::Open(const std::string& url) {
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
    return isWebAddress && !hasControlCharacter && Show(url);
}

}  // namespace platform
