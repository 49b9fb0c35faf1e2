/*
 * Turns described structs and enums into JSON and back, choosing the conversion at compile time
 * from the type. Both directions recurse through struct members, optionals, maps and lists until
 * they reach plain values. Writing is a free function without state, while RecordReader carries
 * the path of the value being read, so that a mismatch deep inside can be located in the error.
 */
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "server/support/json.h"

// Converts between JSON and structs and enums that list their members with Boost.Describe.
namespace server {

template <class T>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_public>;

// The order of the branches matters: std::string has a value_type and can be iterated, so it must
// be caught before the list branch at the end. Whatever matches no earlier branch is taken for a
// list.
template <class T>
Json ToJson(const T& value) {
    if constexpr (boost::describe::has_describe_members<T>::value) {
        Json object = Json::object();
        // Json keeps insertion order, so the members come out in the order in which they were
        // described.
        boost::mp11::mp_for_each<MembersOf<T>>(
            [&](auto member) { object[member.name] = ToJson(value.*member.pointer); });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        // A value that the enum's description lacks becomes an empty text.
        return boost::describe::enum_to_string(value, "");
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (requires { value.has_value(); }) {
        // An empty optional is written as null, which Read turns back into an empty optional.
        return value ? ToJson(*value) : Json();
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object[key] = ToJson(item);
        return object;
    } else {
        Json array = Json::array();
        // Naming value_type converts the proxy objects that std::vector<bool> may yield into plain
        // bools.
        for (const auto& item : value) array.push_back(ToJson<typename T::value_type>(item));
        return array;
    }
}

/// Reads JSON into a record. Absent members keep their defaults; a mismatch throws, naming the path to it.
class RecordReader {
public:
    // Refuse makes a key that matches no member an error, which exposes misspelled names; Skip
    // ignores it.
    enum class UnknownKeys { Refuse, Skip };

    explicit RecordReader(UnknownKeys unknownKeys, std::string source = {})
        : unknownKeys(unknownKeys), source(std::move(source)) {}

    // Picks the branch by type, as ToJson does. bool must come before the integers, since it
    // counts as an integral type too, and std::string before the lists.
    template <class T>
    T Read(const Json& json) {
        if constexpr (boost::describe::has_describe_members<T>::value) {
            return ReadStruct<T>(json);
        } else if constexpr (std::is_enum_v<T>) {
            T value{};
            // The text is read first, so a value that is no string fails with "expected a text".
            // enum_from_string fills `value` while the arguments are evaluated, before Expect
            // judges the outcome.
            Expect(boost::describe::enum_from_string(Read<std::string>(json).c_str(), value), "a known name");
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            Expect(json.is_boolean(), "true or false");
            return json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            // Without the range check a narrow field would silently wrap: 300 for an 8-bit member
            // throws here. A number written as 1.0 is refused as well, since it parses as floating
            // point.
            Expect(json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()), "a whole number in range");
            return json.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            Expect(json.is_number(), "a number");
            return json.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            Expect(json.is_string(), "a text");
            return json.get<T>();
        } else if constexpr (requires(T value) { value.has_value(); }) {
            return json.is_null() ? T() : T(Read<typename T::value_type>(json));
        } else if constexpr (requires { typename T::mapped_type; }) {
            Expect(json.is_object(), "a map");
            T map;
            for (const auto& item : json.items())
                map[item.key()] = Enter<typename T::mapped_type>(item.key(), item.value());
            return map;
        } else {
            Expect(json.is_array(), "a list");
            T list;
            for (const auto& item : json)
                list.push_back(Enter<typename T::value_type>(std::to_string(list.size()), item));
            return list;
        }
    }

private:
    template <class T>
    T ReadStruct(const Json& json) {
        Expect(json.is_object(), "a map");
        T record{};
        for (const auto& item : json.items()) {
            bool known = false;
            boost::mp11::mp_for_each<MembersOf<T>>([&](auto member) {
                // mp_for_each cannot be left early, so `known` turns the remaining rounds into
                // no-ops once a member has matched.
                if (known || item.key() != member.name) return;
                auto& field = record.*member.pointer;
                field = Enter<std::remove_reference_t<decltype(field)>>(item.key(), item.value());
                known = true;
            });
            if (!known && unknownKeys == UnknownKeys::Refuse) Fail("unknown key " + item.key());
        }
        return record;
    }

    // Reads a nested value with its key added to `path`. Going into "rewards", then item 2, then
    // "count" makes "rewards.2.count", and each level cuts the path back to its former length, so
    // that the next sibling starts from the parent.
    template <class T>
    T Enter(const std::string& key, const Json& json) {
        const auto length = path.size();
        path += path.empty() ? key : "." + key;
        auto value = Read<T>(json);
        path.resize(length);
        return value;
    }

    void Expect(bool holds, const char* what) const {
        if (!holds) Fail(std::string("expected ") + what);
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        // At the top level the path is empty, and the message ends in "at ''".
        throw std::runtime_error(fmt::format("{}: {} at '{}'", source, problem, path));
    }

    UnknownKeys unknownKeys;
    std::string source;
    std::string path;
};

}  // namespace server
