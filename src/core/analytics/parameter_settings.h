#pragma once

#include "core/analytics/event_data.h"
#include "core/singleton/singleton_asset.h"

namespace Scripts {

/// A parameter's column type at the telemetry service.
BOOST_DEFINE_ENUM_CLASS(ParameterType, none, varchar_4, varchar_8, varchar_16, varchar_20, varchar_40, varchar_48,
                        varchar_50, varchar_64, varchar_128, varchar_350, varchar_5000, smallint, integer, numeric_8_1,
                        numeric_8_2, numeric_8_4, numeric_8_5, date, timestamp)

struct ParameterDescription {
    std::string key;
    /// A note for whoever edits the table.
    std::string value;
    ParameterType parameterType = ParameterType::none;
    FIELDS(key, value, parameterType)
};

/// The standard parameters that an analytics event can carry besides its sender's.
struct ParameterSettings {
    std::vector<ParameterDescription> parametersDescriptions;
    FIELDS(parametersDescriptions)

    /// Each parameter's getter by name. "bet" and those of the per-level record throw before the first login.
    static const std::map<std::string, EventValue (*)(), std::less<>>& Parameters();

    /// The last player's id, or a stand-in made from the device's.
    static std::string GetUUID();
    /// The last player's location, counted from 1.
    static std::string GetLevel();
    static std::string GetPlatform();

    /// Large amounts are reported as mantissa and exponent: 1234567 is "1.2346" and "6".
    static std::string GetBase(std::int64_t amount);
    static std::string GetExp(std::int64_t amount);
};

class ParameterExplorer : public SingletonAsset<ParameterExplorer> {
public:
    static constexpr std::string_view AssetPath = "analytics/";

    ParameterSettings settings;
    FIELDS(settings)
};

}  // namespace Scripts
