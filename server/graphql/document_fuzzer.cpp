#include <cstdint>

#include "server/graphql/schema.h"
#include "server/support/refusal.h"

// Any text is either a valid document or a refusal; every other exception ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace server;
    try {
        graphql::GameSchema().Validate(graphql::Parse({reinterpret_cast<const char*>(data), size}));
    } catch (const Refusal&) {
    }
    return 0;
}
