#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in authored data; the message starts with the file and line.
struct LoadError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A piece of an authored YAML document that remembers where it was written.
/// Asking it for the wrong kind of content throws a LoadError.
class Value {
public:
    enum class Kind { Null, Scalar, List, Map };

    static Value Parse(const std::string& text, const std::string& fileName);

    /// Safe on any thread. Errors call the file `displayName`.
    static Value ReadFile(const std::filesystem::path& path, const std::string& displayName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    double Number() const;
    std::int64_t Integer() const;
    bool Bool() const;

    /// A list's items; none for null.
    const std::vector<Value>& Items() const;

    /// A map's values in the order written, each with its Key(); none for null.
    const std::vector<Value>& Members() const;
    const std::string& Key() const { return key; }

    const Value* Find(std::string_view name) const;
    const Value& At(std::string_view name) const;

    /// The key as a scalar of its own, for maps keyed by numbers or enums.
    Value KeyAsValue() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    /// Lays `other` over this value: maps merge key by key, anything else is replaced.
    void Merge(const Value& other);
    void MergeMember(const Value& member);
    void Erase(std::string_view name);

private:
    friend class YamlConverter;

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<Value> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace engine
