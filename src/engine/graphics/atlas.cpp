/*
 * Turns a JSON index into sprites that share the textures of its pages. A named atlas is built at
 * the first request and kept until the process ends; after that, finding a sprite is a lookup by
 * id that gives an empty sprite when there is none.
 */
#include "engine/graphics/atlas.h"

#include <fmt/format.h>
#include <array>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/library.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

SpriteFrame ReadSpriteFrame(std::string name, const nlohmann::json& entry,
                            const std::vector<std::shared_ptr<Texture>>& pages) {
    const auto [x, y, width, height] = entry.at("rect").get<std::array<int, 4>>();
    // The index lists left, top, right, bottom, while a sprite pairs left with bottom and right
    // with top: [1, 2, 3, 4] becomes (1, 4) and (3, 2).
    const auto [left, top, right, bottom] = entry.at("slice").get<std::array<float, 4>>();
    const auto size = entry.at("size").get<std::array<float, 2>>();
    const auto pivot = entry.at("pivot").get<std::array<float, 2>>();
    return {
        .name = std::move(name),
        .texture = pages.at(entry.at("page").get<std::size_t>()),
        .area = {x, y, width, height},
        .size = {size[0], size[1]},
        .pivot = {pivot[0], pivot[1]},
        .borderLeftBottom = {left, bottom},
        .borderRightTop = {right, top},
    };
}

}  // namespace

const Atlas& Atlas::Named(std::string_view name) {
    // A map never moves its entries, so references handed out earlier stay valid as atlases are
    // added.
    static std::map<std::string, Atlas, std::less<>> atlases;
    if (const auto found = atlases.find(name); found != atlases.end()) return found->second;
    return atlases.emplace(name, Atlas(SharePath("atlases"), name)).first->second;
}

Atlas::Atlas(const std::filesystem::path& folder, std::string_view name) {
    const auto path = folder / fmt::format("{}.json", name);
    std::ifstream file(path);
    // A missing index is not an error. Named keeps the empty atlas too, so a file that appears
    // later goes unnoticed.
    if (!file) return;
    try {
        const auto index = nlohmann::json::parse(file);
        std::vector<std::shared_ptr<Texture>> pages;
        // Sprites refer to pages by position, so the order must be kept.
        for (const auto& page : index.at("pages")) pages.push_back(Texture::FromFile(folder / page.get<std::string>()));
        for (const auto& [id, entry] : index.at("sprites").items()) {
            sprites.emplace(id, ReadSpriteFrame(fmt::format("{}/{}", name, id), entry, pages));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is damaged: {}", path.string(), error.what()));
    }
}

Sprite Atlas::Find(std::string_view id) const {
    const auto found = sprites.find(id);
    return found != sprites.end() ? found->second : Sprite();
}

}  // namespace engine
