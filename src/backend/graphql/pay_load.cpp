/*
 * Takes the first member of a reply's `data` as its result, whatever that member is called.
 */
#include "backend/graphql/pay_load.h"

namespace Scripts {

std::optional<std::string> Envelope::AnyError() const {
    // A first entry without an `error` gives nothing, even when later entries have one.
    return errors && !errors->empty() ? errors->front().error : std::nullopt;
}

std::optional<JsonValue> Envelope::SingleResult() const {
    if (!data) throw JsonError("The reply has no data: " + AnyError().value_or("no error was given"));
    if (data->empty()) return std::nullopt;
    return data->front().second;
}

void StringPayLoad::ReadSingleResult() {
    if (const auto value = SingleResult()) {
        result = value->IsObject() || value->IsArray() ? value->Dump() : value->ToString();
    }
}

}  // namespace Scripts
