#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

namespace Scripts::json_traits {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

struct AnyVisitor {
    void operator()(std::string_view, auto&&) const {}
};

template <class T>
concept Record = requires(T& record) { record.VisitFields(AnyVisitor{}); };

template <class T>
concept Nullable = kIs<T, std::optional> || kIs<T, std::shared_ptr>;

template <class T>
concept Map = std::ranges::range<T> && requires { typename T::mapped_type; };

}  // namespace Scripts::json_traits
