#pragma once

#include <string>

namespace platform {

struct BusinessEvent {
    std::string currency;
    /// In the currency's minor units.
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
};

enum class ProgressionStatus { Start, Complete };

/// The service that follows players' progress and spending.
class GameStatistics {
public:
    virtual ~GameStatistics() = default;

    virtual void Initialize() = 0;
    virtual void SendBusinessEvent(const BusinessEvent& event) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
};

}  // namespace platform
