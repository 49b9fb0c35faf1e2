/*
 * Stores a batch of events that arrives as a signed form. The signature of the batch is checked
 * first, then the shape and signature of each event, and only when all have passed does a single
 * Transact write them, so one bad event keeps the whole batch out.
 */
#include "server/host.h"
#include "server/routes/routes.h"
#include "server/support/crypto.h"
#include "server/support/form.h"

namespace server {
namespace {

// Takes its own copy of the fields, because the signature is pulled out before the rest is joined.
// Fields a=1 and b=2 give "a=1&b=2", and the secret is appended to that before signing. Without a
// signature the result is false.
bool IsSigned(Form fields, const std::string& secret) {
    const auto signature = fields.extract("signature");
    std::string query;
    for (const auto& [name, value] : fields) query += (query.empty() ? "" : "&") + name + "=" + EncodeFormValue(value);
    return signature && SameSecret(signature.mapped(), SignSha1Base64(secret, query + secret));
}

/// Nothing unless it is an object whose values are all texts.
std::optional<Form> FieldsOf(const Json& event) {
    if (!event.is_object()) return std::nullopt;
    Form fields;
    for (const auto& member : event.items()) {
        if (!member.value().is_string()) return std::nullopt;
        fields[member.key()] = member.value();
    }
    return fields;
}

/// With either flag false the sender drops the batch, which is right: sending it again would not help.
HttpResponse Verdict(bool authentication, bool success) {
    return Success({{"authentication", authentication}, {"success", success}});
}

}  // namespace

HttpResponse ServeTelemetry(Host& host, const HttpRequest& request) {
    auto batch = ParseForm(request.body);
    if (!IsSigned(batch, host.telemetrySecret)) return Verdict(false, false);

    const auto events = ParseUntrusted(batch["events"]);
    if (!events || !events->is_array()) return Verdict(true, false);
    for (const auto& event : *events) {
        const auto fields = FieldsOf(event);
        if (!fields) return Verdict(true, false);
        if (!IsSigned(*fields, host.telemetrySecret)) return Verdict(false, false);
    }
    host.Transact([&](World& world) {
        for (const auto& event : *events) world.database.AddTelemetry(ToText(event));
    });
    return Verdict(true, true);
}

}  // namespace server
