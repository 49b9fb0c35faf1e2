/*
 * Lets YAML be read into C++ objects, and listed members be copied between them, by code that does
 * not know their types. FieldsOf pairs each member's address with a kFieldType, whose two
 * functions restore the erased type and go on to ReadValue, or to an assignment followed by
 * Relink. ReadValue picks its branch by type at compile time and calls itself for nested content.
 * RegisterClass stores a factory and a field lister under the class's name, which must happen
 * before that name can be looked up.
 */
#pragma once

#include <fmt/format.h>

#include <array>
#include <map>
#include <unordered_map>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/data/data_asset.h"
#include "engine/data/value.h"

/// Makes a component or data asset known to YAML under its own name. Put it in the class's source file.
#define REGISTER_CLASS(Class) static const bool kIs##Class##Registered = ::engine::RegisterClass<Class>()

namespace engine {

class Node;

/// What a value is read in the light of.
struct Reader {
    /// The node that paths such as `./Dim` start from; null inside a data file.
    Node* node = nullptr;
};

/// Originals and their clones.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// One listed member of one object.
struct Field {
    // The operations for one member type. Both cast their void pointers without a check, so these
    // must point to exactly that type.
    struct Type {
        void (*read)(const Value&, void* member, const Reader&);
        void (*copy)(const void* from, void* to, const CloneMap&);
    };
    std::string_view name;
    // Points into the object itself, so a Field must not be used after the object is moved or
    // destroyed.
    void* member;
    const Type* type;
};

// What remains known of a class once its type is erased. `fields` casts without a check, so it
// must be given an object of this class.
struct ClassInfo {
    const std::type_info* type;
    std::shared_ptr<Object> (*create)();
    std::vector<Field> (*fields)(Object&);
};

const ClassInfo* FindClass(std::string_view name);

/// Throws for a class that was never registered.
const ClassInfo& ClassOf(const Object& object);

/// Reads a map into the fields; a key that names none of them is an error.
void ReadFields(const Value& map, const std::vector<Field>& fields, const Reader& reader);

/// Copies the listed fields between two objects of one class. References to cloned objects turn to the clones.
void CopyFields(Object& from, Object& to, const CloneMap& clones);

/// Reads any supported type: numbers, text, described enums, vectors, Color, Ref, data assets, optionals, lists,
/// maps, structs with FIELDS, and types with a member `void Read(const Value&, const Reader&)`.
template <class T>
void ReadValue(const Value& value, T& target, const Reader& reader = {});

template <class T>
std::vector<Field> FieldsOf(T& object);

namespace detail {

using ClassTest = bool (*)(Object&);

void AddClass(const ClassInfo& info);
Color ReadColor(const Value& value);
void ReadFloats(const Value& value, float* floats, int count);
Object& ResolveReference(const Value& value, const Reader& reader, ClassTest accepts, const std::type_info& wanted);
std::shared_ptr<DataAsset> ResolveDataAsset(const Value& value, const Reader& reader, ClassTest accepts,
                                            const std::type_info& wanted);

// Passed as a plain function pointer, so ResolveReference and ResolveDataAsset can test for T
// without being templates.
template <class T>
bool IsA(Object& object) {
    return dynamic_cast<T*>(&object) != nullptr;
}

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

template <class T>
concept MapType = requires { typename T::mapped_type; };

template <class T>
void ReadReference(const Value& value, Ref<T>& target, const Reader& reader) {
    // Cleared first, so null in the file means no target, and a lookup that throws leaves none
    // either.
    target = nullptr;
    if (!value.IsNull()) target.Rebind(ResolveReference(value, reader, IsA<T>, typeid(T)));
}

template <DescribedEnum E>
E ReadEnum(const Value& value) {
    if (const auto parsed = ParseEnum<E>(value.Text())) return *parsed;
    std::string names;
    for (const auto& item : Enumerators<E>()) names.append(" ").append(item.first);
    value.Fail(fmt::format("'{}' is not one of:{}", value.Text(), names));
}

// Walks a freshly copied member and turns each Ref whose target has a clone to that clone; other
// targets stay. If A and B are cloned together, a Ref from A to B becomes one from A's clone to
// B's clone. Structs, optionals, maps and lists are searched inside. Shared pointers to data
// assets match no branch, so the copy shares the asset with its original.
template <class T>
void Relink([[maybe_unused]] T& member, [[maybe_unused]] const CloneMap& clones) {
    if constexpr (kIsInstanceOf<T, Ref>) {
        if (const auto clone = clones.find(member.Target()); clone != clones.end()) member.Rebind(*clone->second);
    } else if constexpr (HasFields<T>) {
        member.VisitFields([&](std::string_view, auto& inner) { Relink(inner, clones); });
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        if (member) Relink(*member, clones);
    } else if constexpr (MapType<T>) {
        for (auto& entry : member) Relink(entry.second, clones);
    } else if constexpr (std::ranges::range<T>) {
        // Numbers and the characters of a string can hold no Ref, so such ranges are skipped.
        if constexpr (std::is_class_v<std::ranges::range_value_t<T>>) {
            for (auto& item : member) Relink(item, clones);
        }
    }
}

template <class T>
inline constexpr Field::Type kFieldType{
    [](const Value& value, void* member, const Reader& reader) { ReadValue(value, *static_cast<T*>(member), reader); },
    [](const void* from, void* to, const CloneMap& clones) {
        // The copy is made first and then relinked, which leaves the original's references as they
        // were.
        Relink(*static_cast<T*>(to) = *static_cast<const T*>(from), clones);
    }};

}  // namespace detail

template <class T>
std::vector<Field> FieldsOf([[maybe_unused]] T& object) {
    std::vector<Field> fields;
    // A class without FIELDS gets an empty list, and any key in its map then fails as unknown.
    if constexpr (HasFields<T>) {
        object.VisitFields([&]<class Member>(std::string_view name, Member& member) {
            fields.push_back({name, &member, &detail::kFieldType<Member>});
        });
    }
    return fields;
}

// The order of the tests matters where types overlap: a type's own Read wins over its FIELDS, bool
// comes before the integers it counts among, and std::string comes before lists. Bad content
// throws, possibly after part of the target was filled.
template <class T>
void ReadValue(const Value& value, T& target, const Reader& reader) {
    using namespace detail;
    if constexpr (requires { target.Read(value, reader); }) {
        target.Read(value, reader);
    } else if constexpr (std::is_same_v<T, Value>) {
        target = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        target = value.Bool();
    } else if constexpr (std::is_integral_v<T>) {
        // Checked before the cast, which would wrap: 300 for a std::uint8_t fails instead of
        // becoming 44.
        if (!std::in_range<T>(value.Integer())) value.Fail("the number is out of range");
        target = static_cast<T>(value.Integer());
    } else if constexpr (std::is_floating_point_v<T>) {
        target = static_cast<T>(value.Number());
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = value.IsNull() ? std::string() : value.Text();
    } else if constexpr (DescribedEnum<T>) {
        target = ReadEnum<T>(value);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        // A single number fills all components; a short list leaves the later ones at their
        // present values.
        ReadFloats(value, &target.x, T::length());
    } else if constexpr (std::is_same_v<T, Color>) {
        target = ReadColor(value);
    } else if constexpr (kIsInstanceOf<T, Ref>) {
        ReadReference(value, target, reader);
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        using Asset = typename T::element_type;
        target = std::static_pointer_cast<Asset>(ResolveDataAsset(value, reader, IsA<Asset>, typeid(Asset)));
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        target.reset();
        if (!value.IsNull()) ReadValue(value, target.emplace(), reader);
    } else if constexpr (HasFields<T>) {
        // Members whose keys are absent keep their values, so the defaults written in the struct
        // survive.
        ReadFields(value, FieldsOf(target), reader);
    } else if constexpr (MapType<T>) {
        target.clear();
        for (const auto& member : value.Members()) {
            typename T::key_type key{};
            ReadValue(member.KeyAsValue(), key, reader);
            ReadValue(member, target[key], reader);
        }
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        // A fixed-size array needs the exact count. Null counts as no items, so it fails for a
        // non-empty array.
        if (value.Items().size() != target.size()) value.Fail(fmt::format("expected {} items", target.size()));
        for (std::size_t i = 0; i < target.size(); ++i) ReadValue(value.Items()[i], target[i], reader);
    } else {
        static_assert(std::ranges::range<T>, "No way to read this type: describe the enum, or give the struct FIELDS");
        // The list is replaced, not extended, and null empties it.
        target.clear();
        for (const auto& item : value.Items()) {
            typename T::value_type element{};
            ReadValue(item, element, reader);
            target.push_back(std::move(element));
        }
    }
}

template <class T>
bool RegisterClass() {
    // The lambdas capture nothing, so they convert to the plain function pointers of ClassInfo. T
    // needs a default constructor.
    detail::AddClass({&typeid(T), []() -> std::shared_ptr<Object> { return std::make_shared<T>(); },
                      [](Object& object) { return FieldsOf(static_cast<T&>(object)); }});
    // The result exists so that REGISTER_CLASS can run this call as the initialiser of a static
    // variable.
    return true;
}

}  // namespace engine
