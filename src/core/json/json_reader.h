#pragma once

#include <cmath>
#include <limits>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/json/containers.h"
#include "core/json/json_traits.h"
#include "core/json/json_value.h"

namespace Scripts {

/// Writes what the JSON holds into `target` and leaves the rest as it is.
///
/// A record lists its members with FIELDS; keys match them without regard to case, and unknown keys are ignored. It
/// may accept further keys with `VisitAliases(visitor)`, or take over with `ReadJson(const JsonValue&)`. Records and
/// maps are merged into, a JsonList is appended to, and a std::vector is replaced. Null empties a text, a std::optional
/// or a std::shared_ptr, and is an error for anything else.
template <class T>
void MergeJson(const JsonValue& json, T& target);

template <class T>
T FromJson(const JsonValue& json) {
    T value{};
    MergeJson(json, value);
    return value;
}

template <class T>
T FromJson(std::string_view text) {
    return FromJson<T>(JsonValue::Parse(text));
}

template <class T>
void MergeJson(std::string_view text, T& target) {
    MergeJson(JsonValue::Parse(text), target);
}

namespace json_reading {

template <class T>
T ReadInteger(const JsonValue& json) {
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(json.ToInteger(Limits::min(), std::min<std::uint64_t>(Limits::max(), INT64_MAX)));
}

template <class T>
T ReadReal(const JsonValue& json) {
    if (std::abs(json.ToNumber()) > std::numeric_limits<T>::max()) json.Fail("number out of range");
    return static_cast<T>(json.ToNumber());
}

/// By name or by number.
template <class Enum>
Enum ReadEnum(const JsonValue& json) {
    if (!json.IsString()) return static_cast<Enum>(ReadInteger<std::underlying_type_t<Enum>>(json));
    const auto name = json.ToString();
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (EqualsIgnoringCase(name, enumerator.name)) found = enumerator.value;
    });
    if (!found) json.Fail("unknown value \"" + name + "\"");
    return *found;
}

template <class T>
void MergeNullable(const JsonValue& json, T& target) {
    if (json.IsNull()) {
        target.reset();
    } else if (target) {
        MergeJson(json, *target);
    } else if constexpr (json_traits::kIs<T, std::optional>) {
        target = FromJson<typename T::value_type>(json);
    } else {
        target = std::make_shared<typename T::element_type>(FromJson<typename T::element_type>(json));
    }
}

template <class T>
void MergeRecord(const JsonValue& json, T& record) {
    for (const auto& [key, value] : json.Members()) {
        const auto mergeIfNamed = [&](std::string_view name, auto& member) {
            if (EqualsIgnoringCase(name, key)) MergeJson(value, member);
        };
        record.VisitFields(mergeIfNamed);
        if constexpr (requires { record.VisitAliases(mergeIfNamed); }) record.VisitAliases(mergeIfNamed);
    }
}

template <class T>
void MergeSequence(const JsonValue& json, T& target) {
    std::vector<typename T::value_type> items;
    for (const auto& item : json.Items()) items.push_back(FromJson<typename T::value_type>(item));
    if constexpr (!json_traits::kIs<T, JsonList>) target.clear();
    target.insert(target.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

}  // namespace json_reading

template <class T>
void MergeJson(const JsonValue& json, T& target) {
    if constexpr (requires { target.ReadJson(json); }) {
        target.ReadJson(json);
    } else if constexpr (std::same_as<T, JsonValue>) {
        target = json;
    } else if constexpr (std::same_as<T, bool>) {
        target = json.ToBool();
    } else if constexpr (std::integral<T>) {
        target = json_reading::ReadInteger<T>(json);
    } else if constexpr (std::floating_point<T>) {
        target = json_reading::ReadReal<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        target = json_reading::ReadEnum<T>(json);
    } else if constexpr (std::same_as<T, std::string>) {
        target = json.ToString();
    } else if constexpr (json_traits::Nullable<T>) {
        json_reading::MergeNullable(json, target);
    } else if constexpr (engine::HasFields<T>) {
        json_reading::MergeRecord(json, target);
    } else if constexpr (json_traits::Map<T>) {
        for (const auto& [key, value] : json.Members()) target[key] = FromJson<typename T::mapped_type>(value);
    } else {
        json_reading::MergeSequence(json, target);
    }
}

}  // namespace Scripts
