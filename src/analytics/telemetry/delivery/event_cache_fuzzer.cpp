#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "analytics/telemetry/delivery/event_cache_file.h"

// Whatever the reader accepts must be fit to send, and must come back unchanged from a save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Quillfen::Services::Orvane;
    const auto events = ParseEventCache({reinterpret_cast<const char*>(bytes), size});
    for (const auto& event : events) ToJsonText(Flatten(*event));
    const auto saved = WriteEventCache(events);
    if (WriteEventCache(ParseEventCache(saved)) != saved) std::abort();
    return 0;
}
