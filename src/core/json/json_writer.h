/*
 * Turns a C++ value into JSON text by choosing a form for its type at compile time and recursing
 * into members and elements. Containers write their entries through Item, which adds a comma after
 * each, and Close then swaps the last comma, if there is one, for the bracket. The text
 * accumulates, so a second Write on the same writer would follow on with no separator; ToJson uses
 * a fresh writer for each value.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/json/json_traits.h"
#include "core/json/json_value.h"

namespace Scripts {

enum class EnumStyle {
    Number,
    /// The name without quotes, as GraphQL writes it. Such text is no longer JSON.
    Bare,
};

/// Builds compact JSON text. A record's members are written under their declared names, in declaration order.
class JsonWriter {
public:
    explicit JsonWriter(EnumStyle enumStyle) : enumStyle(enumStyle) {}

    // The order of the branches matters: a std::string is also a range, so the text case must come
    // before the list case, and a type with fields is written by them even if it is a map as well.
    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, JsonValue>) {
            text += value.Dump();
        } else if constexpr (std::integral<T>) {
            text += fmt::to_string(value);
        } else if constexpr (std::floating_point<T>) {
            WriteReal(fmt::to_string(value));
        } else if constexpr (std::is_enum_v<T>) {
            const auto number = std::to_string(static_cast<std::int64_t>(value));
            // The number stands in when the value has no described name.
            text += enumStyle == EnumStyle::Bare ? boost::describe::enum_to_string(value, number.c_str()) : number;
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            WriteString(value);
        } else if constexpr (json_traits::Nullable<T>) {
            value ? Write(*value) : Write(JsonValue());
        } else if constexpr (engine::HasFields<T>) {
            text += '{';
            value.VisitFields([&](std::string_view name, const auto& member) { Member(name, member); });
            Close('}');
        } else if constexpr (json_traits::Map<T>) {
            text += '{';
            for (const auto& [key, item] : value) Member(key, item);
            Close('}');
        } else {
            text += '[';
            // Naming the element type converts a proxy that the iterator may yield.
            for (const auto& item : value) Item<typename T::value_type>(item);
            Close(']');
        }
    }

    const std::string& Text() const { return text; }

private:
    template <class T>
    void Item(const T& value) {
        Write(value);
        text += ',';
    }

    template <class T>
    void Member(std::string_view name, const T& value) {
        WriteString(name);
        text += ':';
        Item(value);
    }

    void WriteString(std::string_view value);
    void WriteReal(std::string_view digits);
    void Close(char bracket);

    EnumStyle enumStyle;
    std::string text;
};

template <class T>
std::string ToJson(const T& value, EnumStyle enumStyle = EnumStyle::Number) {
    JsonWriter writer(enumStyle);
    writer.Write(value);
    return writer.Text();
}

}  // namespace Scripts
