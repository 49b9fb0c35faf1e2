#pragma once

#include "core/analytics/parameter_settings.h"

namespace Scripts {

/// The value as a column of the telemetry service holds it. Texts are cut, and numbers rounded with ties to even.
/// Throws for a value that the column cannot hold.
EventValue ConvertToColumn(ParameterType type, const EventValue& value);

}  // namespace Scripts
