#pragma once

#include <functional>
#include <memory>
#include <string>

#include "analytics/telemetry/core/routine.h"
#include "analytics/telemetry/core/web_request_extensions.h"
#include "analytics/telemetry/orvane_config.h"

namespace Quillfen::Services::Orvane {

/// `error` is empty when there is none.
using OrvaneResponseHandler = std::function<void(const std::string& response, Core::WebRequestStatus responseCategory,
                                                 const Hashtable& data, const std::string& error)>;

/// One batch on its way to the service, as a signed form.
class OrvaneRequest {
public:
    OrvaneRequest(std::string url, Hashtable eventData);

    /// Called once, when the request ends.
    OrvaneResponseHandler onResponseCallback;
    /// False only while the send routine runs.
    bool isDone = true;

    /// The request must outlive the routine.
    Core::Routine Send(std::shared_ptr<const OrvaneConfig> config);

    /// The form's fields before signing.
    Hashtable FormatData() const;

private:
    platform::HttpRequest SignedPost(const std::string& secret) const;
    void Report(const std::string& response, Core::WebRequestStatus category, const std::string& error);

    std::string url;
    std::shared_ptr<const Hashtable> eventData;
};

}  // namespace Quillfen::Services::Orvane
