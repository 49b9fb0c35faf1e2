#pragma once

#include <filesystem>
#include <string>

#include "engine/data/reflection.h"

namespace engine {

/// Names a template, a data asset, a sprite or a sound without loading it. Reading the field checks that it exists.
class AssetReference {
public:
    enum class Kind { Missing, Template, Data, Sprite, Sound };

    AssetReference() = default;
    explicit AssetReference(std::string name) : name(std::move(name)) {}

    void Read(const Value& value, const Reader& reader);

    const std::string& Name() const { return name; }
    /// A name that several kinds share means the first of them.
    Kind FindKind() const;
    /// Where a sound of this name would lie.
    std::filesystem::path SoundFile() const;

    explicit operator bool() const { return !name.empty(); }
    auto operator<=>(const AssetReference&) const = default;

private:
    std::string name;
};

}  // namespace engine
