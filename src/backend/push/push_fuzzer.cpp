#include <cstdint>
#include <cstdlib>

#include "backend/push/web_socket_data_caster.h"
#include "engine/runtime.h"

namespace Scripts {
namespace {

/// Has the members of both an attack's and a raid's notice, and only counts its deliveries.
struct CountedNotice : NotifyPayload {
    static inline PerRun<int> deliveries;

    std::optional<bool> hasShields;
    std::optional<std::int64_t> stolen;
    FIELDS_AFTER(NotifyPayload, hasShields, stolen)

    void OnReceiveData() override { ++*deliveries; }
};

}  // namespace
}  // namespace Scripts

// Any message is either delivered once or dropped with an error in the log, and none throws.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Scripts;
    engine::VirtualClock clock;
    const engine::Runtime runtime(clock);
    int errors = 0;
    const auto listening = Log::Listen([&](const auto& message) { errors += message.type == LogType::Error ? 1 : 0; });

    WebSocketDataCaster caster;
    caster.Add<CountedNotice>("attacked");
    caster.Add<CountedNotice>("raided");
    caster.OnReceiveData({reinterpret_cast<const char*>(data), size});
    if (*CountedNotice::deliveries + errors != 1) std::abort();
    return 0;
}
