/*
 * Looks up the names and values of described enums in both directions, through one table for each
 * enum.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An enum declared with BOOST_DEFINE_ENUM_CLASS or followed by BOOST_DESCRIBE_ENUM.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <DescribedEnum E>
const std::vector<std::pair<std::string_view, E>>& Enumerators() {
    // Built once, on the first call for this enum, and in order of declaration; later calls share
    // the same list.
    static const auto all = [] {
        std::vector<std::pair<std::string_view, E>> list;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
            [&](auto item) { list.emplace_back(item.name, item.value); });
        return list;
    }();
    return all;
}

/// Empty for a value without a name.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    // If two enumerators have the same value, the first one declared gives the name.
    for (const auto& [name, item] : Enumerators<E>()) {
        if (item == value) return name;
    }
    return {};
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    // The match is exact, case included: "alpha" finds AnimatedProperty::alpha, while "Alpha"
    // finds nothing.
    for (const auto& [name, item] : Enumerators<E>()) {
        if (name == text) return item;
    }
    return std::nullopt;
}

}  // namespace engine
