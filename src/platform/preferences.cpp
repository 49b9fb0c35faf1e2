/*
 * Keeps typed settings in a map and passes the whole map to Store() when Save() finds a change.
 * The public getters and setters share Get() and Set(), which handle type mismatches and unchanged
 * values in one place.
 */
#include "platform/preferences.h"

#include <utility>

namespace platform {

Preferences::Preferences(Values stored) : values(std::move(stored)) {}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // get_if gives null for another type, so GetInt() on a stored 2.5f returns the fallback, not
    // 2.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // An equal value causes no store. Variants of different types are unequal, so setting int 1
    // over float 1 counts as a change.
    if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    hasChanged = true;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

bool Preferences::HasKey(std::string_view key) const { return values.contains(key); }

// The |= keeps an earlier unsaved change when this key does not exist.
void Preferences::DeleteKey(std::string_view key) { hasChanged |= values.erase(std::string(key)) > 0; }

void Preferences::Save() {
    if (std::exchange(hasChanged, false)) Store(values);
}

}  // namespace platform
