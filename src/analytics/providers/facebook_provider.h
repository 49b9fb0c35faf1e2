#pragma once

#include "analytics/providers/provider_component.h"

namespace Scripts {

/// Only starts the social network's client, which counts sessions by itself.
class FacebookProvider : public ProviderComponent {
public:
    void OnGameStart() override;
};

}  // namespace Scripts
