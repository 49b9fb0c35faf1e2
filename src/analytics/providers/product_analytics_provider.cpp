#include "analytics/providers/product_analytics_provider.h"

#include <nlohmann/json.hpp>

#include "analytics/providers/event_values.h"
#include "platform/analytics/product_analytics.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(ProductAnalyticsProvider);

void ProductAnalyticsProvider::OnGameStart() {
    platform::Current().productAnalytics->Initialize(
        {.endpoint = endpoint, .logging = true, .automaticSessionEvents = true, .apiKey = apiKey});
}

void ProductAnalyticsProvider::SendEvent(EventType eventType, EventData& data) {
    auto& service = *platform::Current().productAnalytics;
    if (eventType == EventType::purchase) {
        service.LogRevenue(TextOfParameter(data, "itemName"), 1, CostOfPurchase(data));
    } else {
        service.LogEvent(std::string(EnumName(eventType)), EventDataToJson(data));
    }
}

}  // namespace Scripts
