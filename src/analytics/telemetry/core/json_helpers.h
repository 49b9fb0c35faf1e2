#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Quillfen::Core {

using JsonData = nlohmann::ordered_json;

/// Lookups that never fail: when the node is absent or of another kind, `value` is emptied and the result is false.
/// With a key they look at that member of an object instead.
namespace JsonDataExtensions {

/// The one lookup that throws, at the first missing key.
const JsonData& GetNestedObject(const JsonData& self, std::initializer_list<std::string_view> keys);

bool IsInitialized(const JsonData* data);

/// Null unless `data` is an object that has the key.
const JsonData* FindMember(const JsonData* data, std::string_view key);

bool TryGetString(const JsonData* data, std::string& value);
bool TryGetBool(const JsonData* data, bool& value);
bool TryGetNatural(const JsonData* data, std::int64_t& value);
bool TryGetReal(const JsonData* data, double& value);
bool TryGetArray(const JsonData* data, const JsonData*& value);
bool TryGetObject(const JsonData* data, const JsonData*& value);

bool TryGetString(const JsonData* data, std::string& value, std::string_view key);
bool TryGetBool(const JsonData* data, bool& value, std::string_view key);
bool TryGetNatural(const JsonData* data, std::int64_t& value, std::string_view key);
bool TryGetReal(const JsonData* data, double& value, std::string_view key);
bool TryGetArray(const JsonData* data, const JsonData*& value, std::string_view key);
bool TryGetObject(const JsonData* data, const JsonData*& value, std::string_view key);

}  // namespace JsonDataExtensions

namespace JsonTreeUtilities {

/// The members of `newJson` that `oldJson` lacks or holds differently. Removals are not reported.
JsonData GetNewOrModifiedKeys(const JsonData& oldJson, const JsonData& newJson);
std::string JsonDiffMinimal(const std::string& oldJson, const std::string& newJson);

}  // namespace JsonTreeUtilities
}  // namespace Quillfen::Core
