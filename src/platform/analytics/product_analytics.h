#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct ProductAnalyticsSettings {
    std::string endpoint;
    bool logging = false;
    bool automaticSessionEvents = false;
    std::string apiKey;
};

/// The service that studies how the game is used.
class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;

    virtual void Initialize(const ProductAnalyticsSettings& settings) = 0;
    virtual void LogRevenue(const std::string& productId, int quantity, double price) = 0;
    /// `properties` is a JSON object.
    virtual void LogEvent(const std::string& name, const nlohmann::ordered_json& properties) = 0;
};

}  // namespace platform
