#pragma once

#include <string>

#include "engine/data/reflection.h"

namespace engine {

/// Names a template, a data asset or a sprite without loading it. That it exists is checked when the field is read.
class AssetReference {
public:
    enum class Kind { Missing, Template, Data, Sprite };

    AssetReference() = default;
    explicit AssetReference(std::string name) : name(std::move(name)) {}

    void Read(const Value& value, const Reader& reader);

    const std::string& Name() const { return name; }
    /// A name that several kinds share means the first of them.
    Kind FindKind() const;

    explicit operator bool() const { return !name.empty(); }
    auto operator<=>(const AssetReference&) const = default;

private:
    std::string name;
};

}  // namespace engine
