#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The device's small key-value settings. A key holds one value of one type; reading it as another gives the
/// fallback. Changes are stored by Save(), which also runs once a frame.
class Preferences {
public:
    virtual ~Preferences() = default;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    void Save();

protected:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Preferences(Values stored = {});
    virtual void Store(const Values& all) = 0;

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    Values values;
    bool hasChanged = false;
};

}  // namespace platform
