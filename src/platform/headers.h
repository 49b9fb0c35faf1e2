#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

/// HTTP headers by name, whatever its case.
using Headers = std::map<std::string, std::string, HeaderNameLess>;

/// False when a name or value holds a line break or a null, which would start a header of its own on the wire.
bool AreWellFormed(const Headers& headers);

}  // namespace platform
