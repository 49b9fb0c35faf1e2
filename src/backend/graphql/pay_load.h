#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "engine/data/fields.h"

namespace Scripts {

struct ErrorResponse {
    std::string code;
    /// The code that callers test, such as "NOT_ENOUGH_COINS".
    std::optional<std::string> error;
    std::string message;
    FIELDS(code, error, message)
};

/// The envelope of every reply.
struct Envelope {
    std::optional<OrderedMap<JsonValue>> data;
    std::optional<std::vector<ErrorResponse>> errors;
    /// The client made this envelope, because no readable reply came.
    bool isTransportFailure = false;
    FIELDS(data, errors)

    /// The code of the first error entry. A reply has failed exactly when there is one.
    std::optional<std::string> AnyError() const;

    /// The first member of `data`, if it has any. Throws when there is no `data`.
    std::optional<JsonValue> SingleResult() const;
};

template <class T>
struct PayLoad : Envelope {
    T result{};

    void ReadSingleResult() {
        if (const auto value = SingleResult()) MergeJson(*value, result);
    }
};

/// Keeps the result as text: JSON for an object or a list, the bare value otherwise, and nothing for null.
struct StringPayLoad : PayLoad<std::string> {
    void ReadSingleResult();
};

}  // namespace Scripts
