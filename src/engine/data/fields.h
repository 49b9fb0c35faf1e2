#pragma once

#include <string_view>

/// Lists a class's authored or serialised members, in a public section: `FIELDS(title, closeButton)`.
/// The list drives YAML loading, cloning, reference fix-up and JSON, through `VisitFields(visitor(name, member))`.
#define FIELDS(...) ENGINE_FIELD_VISITORS(, __VA_ARGS__)

/// The same for a class whose base has fields of its own. A class that adds none needs no list.
#define FIELDS_AFTER(Base, ...) ENGINE_FIELD_VISITORS(Base::VisitFields(fieldVisitor);, __VA_ARGS__)

#define ENGINE_FIELD_VISITORS(visitBase, ...)                                            \
    template <class FieldVisitor>                                                        \
    void VisitFields(FieldVisitor&& fieldVisitor) {                                      \
        visitBase ::engine::detail::VisitNamed(fieldVisitor, #__VA_ARGS__, __VA_ARGS__); \
    }                                                                                    \
    template <class FieldVisitor>                                                        \
    void VisitFields(FieldVisitor&& fieldVisitor) const {                                \
        visitBase ::engine::detail::VisitNamed(fieldVisitor, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace engine {

namespace detail {
/// Takes the first name off a comma-separated list.
std::string_view PopFieldName(std::string_view& names);

template <class Visitor, class... Members>
void VisitNamed(Visitor& visitor, std::string_view names, Members&... members) {
    (visitor(PopFieldName(names), members), ...);
}

struct IgnoreFields {
    template <class Member>
    void operator()(std::string_view, Member&) const {}
};
}  // namespace detail

template <class T>
concept HasFields = requires(T& object) { object.VisitFields(detail::IgnoreFields()); };

}  // namespace engine
