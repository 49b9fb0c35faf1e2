/*
 * Posts one batch as a signed form and reports the outcome through a callback. Send polls the
 * transfer once a frame until it ends or the deadline passes, and both ways lead to Report. The
 * event data stays constant, as signing works on a flattened copy.
 */
#include "analytics/telemetry/delivery/orvane_request.h"

#include <nlohmann/json.hpp>

#include "analytics/telemetry/core/debug.h"
#include "analytics/telemetry/delivery/signature.h"
#include "engine/base/time.h"
#include "engine/tasks/waits.h"
#include "platform/form.h"

namespace Quillfen::Services::Orvane {

OrvaneRequest::OrvaneRequest(std::string url, Hashtable eventData)
    : url(std::move(url)), eventData(std::make_shared<const Hashtable>(std::move(eventData))) {}

Core::Routine OrvaneRequest::Send(std::shared_ptr<const OrvaneConfig> config) {
    isDone = false;
    const auto transfer = Core::WebRequestExtensions::Send(SignedPost(config->appSecret));
    const double deadline = engine::Time::UnixNow() + config->requestTimeOut;
    while (!transfer->IsDone() && engine::Time::UnixNow() <= deadline) co_yield engine::NextFrame();

    // Asks the transfer again, not the clock, so an answer that arrives in the frame where the
    // deadline passes still counts.
    if (transfer->IsDone()) {
        const auto& response = transfer->Response();
        if (config->showEventResponse) Core::Debug::Log(response.body);
        Report(response.body, Core::WebRequestExtensions::GetResponseCategory(*transfer), response.Error());
    } else {
        transfer->Abort();
        Report("", Core::WebRequestStatus::Incomplete, "Request Timed Out");
    }
}

Hashtable OrvaneRequest::FormatData() const {
    auto fields = Flatten(*eventData);
    // An earlier signature must not be covered by the new one.
    fields.erase("signature");
    return fields;
}

platform::HttpRequest OrvaneRequest::SignedPost(const std::string& secret) const {
    auto fields = FormatData();
    HMACAuthenticator::SignData(fields, secret);
    platform::Form form;
    // The get throws on a value that is not a string, so the fields must all be text by now.
    for (const auto& [name, value] : fields.items()) form.AddField(name, value.get<std::string>());
    return platform::HttpRequest::WithForm("POST", url, form);
}

void OrvaneRequest::Report(const std::string& response, Core::WebRequestStatus category, const std::string& error) {
    // Set after the callback, even if that throws. The logger may replace this request once isDone
    // is true, which would destroy the callback while it runs.
    const auto done = engine::Finally([this] { isDone = true; });
    if (onResponseCallback) onResponseCallback(response, category, *eventData, error);
}

}  // namespace Quillfen::Services::Orvane
