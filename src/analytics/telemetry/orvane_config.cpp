/*
 * Places the event cache in the device's data folder by default, so the platform's services must
 * be installed before a configuration is made.
 */
#include "analytics/telemetry/orvane_config.h"

#include "platform/device.h"
#include "platform/services.h"

namespace Quillfen::Services::Orvane {

OrvaneConfig::OrvaneConfig() : cachedEventsFilePath(::platform::Current().device->dataFolder / "eventCache.dat") {}

}  // namespace Quillfen::Services::Orvane
