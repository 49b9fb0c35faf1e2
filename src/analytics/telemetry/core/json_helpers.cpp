#include "analytics/telemetry/core/json_helpers.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace Quillfen::Core {
namespace JsonDataExtensions {
namespace {

template <class T>
bool TakeIf(bool isOfKind, const JsonData* data, T& value) {
    if constexpr (std::is_pointer_v<T>) {
        value = isOfKind ? data : nullptr;
    } else {
        value = isOfKind ? data->get<T>() : T();
    }
    return isOfKind;
}

}  // namespace

const JsonData& GetNestedObject(const JsonData& self, std::initializer_list<std::string_view> keys) {
    const JsonData* node = &self;
    for (const auto key : keys) node = &node->at(std::string(key));
    return *node;
}

bool IsInitialized(const JsonData* data) { return data && !data->is_null(); }

const JsonData* FindMember(const JsonData* data, std::string_view key) {
    if (!data) return nullptr;
    const auto member = data->find(std::string(key));
    return member == data->end() ? nullptr : &*member;
}

bool TryGetString(const JsonData* data, std::string& value) { return TakeIf(data && data->is_string(), data, value); }
bool TryGetBool(const JsonData* data, bool& value) { return TakeIf(data && data->is_boolean(), data, value); }
bool TryGetNatural(const JsonData* data, std::int64_t& value) {
    return TakeIf(data && data->is_number_integer(), data, value);
}
bool TryGetReal(const JsonData* data, double& value) { return TakeIf(data && data->is_number_float(), data, value); }
bool TryGetArray(const JsonData* data, const JsonData*& value) { return TakeIf(data && data->is_array(), data, value); }
bool TryGetObject(const JsonData* data, const JsonData*& value) {
    return TakeIf(data && data->is_object(), data, value);
}

bool TryGetString(const JsonData* data, std::string& value, std::string_view key) {
    return TryGetString(FindMember(data, key), value);
}
bool TryGetBool(const JsonData* data, bool& value, std::string_view key) {
    return TryGetBool(FindMember(data, key), value);
}
bool TryGetNatural(const JsonData* data, std::int64_t& value, std::string_view key) {
    return TryGetNatural(FindMember(data, key), value);
}
bool TryGetReal(const JsonData* data, double& value, std::string_view key) {
    return TryGetReal(FindMember(data, key), value);
}
bool TryGetArray(const JsonData* data, const JsonData*& value, std::string_view key) {
    return TryGetArray(FindMember(data, key), value);
}
bool TryGetObject(const JsonData* data, const JsonData*& value, std::string_view key) {
    return TryGetObject(FindMember(data, key), value);
}

}  // namespace JsonDataExtensions

JsonData JsonTreeUtilities::GetNewOrModifiedKeys(const JsonData& oldJson, const JsonData& newJson) {
    auto changes = JsonData::object();
    for (const auto& [key, member] : newJson.items()) {
        const auto* old = JsonDataExtensions::FindMember(&oldJson, key);
        if (old && old->dump() == member.dump()) continue;
        changes[key] = old && member.is_object() ? GetNewOrModifiedKeys(*old, member) : member;
    }
    return changes;
}

std::string JsonTreeUtilities::JsonDiffMinimal(const std::string& oldJson, const std::string& newJson) {
    const auto oldTree = JsonData::parse(oldJson);
    const auto newTree = JsonData::parse(newJson);
    engine::Log::Info(oldJson);
    engine::Log::Info(newJson);
    return GetNewOrModifiedKeys(oldTree, newTree).dump();
}

}  // namespace Quillfen::Core
