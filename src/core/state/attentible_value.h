#pragma once

#include <any>

#include "core/json/json_reader.h"
#include "core/prelude.h"

namespace Scripts {

/// For writers that learn a value's type only at run time. A value of another type is ignored.
class IAttentibleValue {
public:
    virtual ~IAttentibleValue() = default;
    void SetValue(const std::any& value) { SetIfSameType(value); }

private:
    virtual void SetIfSameType(const std::any& value) = 0;
};

/// A value that tells its listeners when it changes. For an optional or a pointer, every write while it is empty
/// counts as a change.
template <class T>
class AttentibleValue final : public IAttentibleValue {
public:
    AttentibleValue() = default;
    AttentibleValue(const AttentibleValue&) = delete;

    /// Raised with the old and the new value, before the new one is stored.
    Event<T, T> OnChange_OldNew;
    Event<T> OnChange;

    const T& Value() const { return stored; }
    operator const T&() const { return stored; }

    void SetValue(T value) {
        if (HoldsValue() && stored == value) return;
        OnChange_OldNew(stored, value);
        stored = value;
        OnChange(std::move(value));
    }

    /// The server sends null for a number that it has nothing to say about.
    void ReadJson(const JsonValue& json) {
        if (json_traits::Nullable<T> || !json.IsNull()) SetValue(FromJson<T>(json));
    }

private:
    void SetIfSameType(const std::any& value) override {
        if (const auto* typed = std::any_cast<T>(&value)) SetValue(*typed);
    }

    bool HoldsValue() const {
        if constexpr (json_traits::Nullable<T>) return static_cast<bool>(stored);
        return true;
    }

    T stored{};
};

}  // namespace Scripts
