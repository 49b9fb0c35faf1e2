/*
 * Sorts types at compile time by their shape, so that a template can branch on what a value's type
 * offers.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "engine/data/fields.h"

namespace Scripts::json_traits {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
// Matches the exact template alone: a class derived from std::optional gives false.
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

template <class T>
concept Nullable = kIs<T, std::optional> || kIs<T, std::shared_ptr>;

template <class T>
concept Map = std::ranges::range<T> && requires { typename T::mapped_type; };

}  // namespace Scripts::json_traits
