/*
 * Offers the analytics parameters by name, each as a function that reads its value when called.
 * The sources are the device, the last player, the game parameters and the current level record,
 * whose getters throw until a login has made one. Large coin amounts can also be sent as mantissa
 * and exponent, which ToScientific computes together so that rounding keeps them in agreement.
 */
#include "core/analytics/parameter_settings.h"

#include "core/analytics/current_level_data.h"
#include "core/hooks.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "platform/device.h"
#include "platform/services.h"

namespace Scripts {
namespace {

struct ScientificAmount {
    std::string mantissa;
    std::size_t exponent;
};

// Worked on the decimal digits: a double would round ties to even, and lose digits of large amounts.
ScientificAmount ToScientific(std::int64_t amount) {
    // The mantissa is held as an integer with four decimals: 12346 stands for 1.2346.
    constexpr int kUnit = 10'000;
    // The sign is cut from the text and put back at the end, so even the lowest 64-bit value needs
    // no negation.
    auto digits = std::to_string(amount).substr(amount < 0 ? 1 : 0);
    // Must be taken before the resize below, which loses the real length: 1234567 has 7 digits, so
    // the exponent is 6.
    auto exponent = digits.size() - 1;
    // Pads short amounts and cuts long ones to six digits: 42 becomes 420000, and 1234567 becomes
    // 123456.
    digits.resize(6, '0');
    // The sixth digit decides, with halves going away from zero: 123456 gives 12346, thus 1.2346.
    int rounded = (std::stoi(digits) + 5) / 10;
    // Rounding can spill into a new digit: 999996 gives 100000, which would print as 10.0000, so
    // it becomes 1.0000 with the exponent one higher.
    if (rounded == 10 * kUnit) {
        rounded = kUnit;
        ++exponent;
    }
    return {fmt::format("{}{}.{:04}", amount < 0 ? "-" : "", rounded / kUnit, rounded % kUnit), exponent};
}

// Takes the field as a template argument, so each counter gets a plain function that fits the
// table's pointer type.
template <auto Counter>
EventValue LevelCounter() {
    return CurrentLevelData::Current().*Counter;
}

EventValue IsLastFarm() {
    const auto& text = CurrentLevelData::Current().isLastFarm;
    // An unset text stays a missing value, which AnalyticsCollector::SendEvent turns into an empty
    // one.
    return text ? EventValue(*text) : EventValue();
}

std::chrono::sys_seconds UtcNow() {
    return std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(Time::UnixNow())));
}

}  // namespace

REGISTER_CLASS(ParameterExplorer);

const std::map<std::string, EventValue (*)(), std::less<>>& ParameterSettings::Parameters() {
    using Level = CurrentLevelData;
    // Built once, on first use. It stores functions rather than values, so a lookup made later
    // still reads the current state.
    static const std::map<std::string, EventValue (*)(), std::less<>> getters = {
        {"refname", [] { return EventValue("pellim"); }},
        {"appVersion", [] { return EventValue(platform::Current().device->appVersion); }},
        {"platform", [] { return EventValue(GetPlatform()); }},
        {"date", [] { return EventValue(std::chrono::floor<std::chrono::days>(UtcNow())); }},
        {"timestamp", [] { return EventValue(UtcNow().time_since_epoch().count()); }},
        {"id", [] { return EventValue(GetUUID()); }},
        {"level", [] { return EventValue(GetLevel()); }},
        {"device_id", [] { return EventValue(platform::Current().device->uniqueId); }},
        {"duration", [] { return EventValue(static_cast<int>(Time::Now())); }},
        {"incomeGold", LevelCounter<&Level::incomeGold>},
        {"incomeSpins", LevelCounter<&Level::incomeSpins>},
        {"incomeSpinsX3", LevelCounter<&Level::incomeSpinsX3>},
        {"incomeAttack", LevelCounter<&Level::incomeAttack>},
        {"incomeRaid", LevelCounter<&Level::incomeRaid>},
        {"incomeShield", LevelCounter<&Level::incomeShield>},
        {"incomeFail", LevelCounter<&Level::incomeFail>},
        {"farmSpentTime", LevelCounter<&Level::farmSpentTime>},
        {"wasAttacked", LevelCounter<&Level::wasAttacked>},
        {"wasRaided", LevelCounter<&Level::wasRaided>},
        {"wasShield", LevelCounter<&Level::wasShield>},
        {"numberOfSpins", LevelCounter<&Level::numberOfSpins>},
        {"fbrag", LevelCounter<&Level::fbrag>},
        {"isLastFarm", IsLastFarm},
        {"bet",
         [] { return EventValue(GameParams::Instance().BET_MULTIPLIERS.at(Inventory::Instance().betMultiplier)); }},
        {"uuid", [] { return EventValue(GetUUID()); }},
        {"incomeCoinBase", [] { return EventValue(GetBase(Level::Current().incomeGold)); }},
        {"incomeCoinExp", [] { return EventValue(GetExp(Level::Current().incomeGold)); }},
    };
    return getters;
}

std::string ParameterSettings::GetUUID() {
    if (const auto player = CoreHooks::Get().GetLastPlayer()) return player->id;
    const auto& device = platform::Current().device->uniqueId;
    // Takes the last six characters: "A1B2C3D4" gives "unknown_B2C3D4". The minimum keeps a
    // shorter id whole instead of letting the start position wrap around.
    return "unknown_" + device.substr(device.size() - std::min<std::size_t>(device.size(), 6));
}

std::string ParameterSettings::GetLevel() {
    // Locations count from 0 and levels from 1, so location 4 is reported as "5". With no last
    // player, a default one supplies the location.
    return std::to_string(CoreHooks::Get().GetLastPlayer().value_or(LastPlayer{}).location + 1);
}

std::string ParameterSettings::GetPlatform() {
    // Every kind of device other than IOS is reported as "android".
    return platform::Current().device->kind == platform::DeviceKind::IOS ? "ios" : "android";
}

std::string ParameterSettings::GetBase(std::int64_t amount) { return ToScientific(amount).mantissa; }

// Belongs with GetBase for the same amount: 12500 gives "1.2500" there and "4" here.
std::string ParameterSettings::GetExp(std::int64_t amount) { return std::to_string(ToScientific(amount).exponent); }

}  // namespace Scripts
