/*
 * Loads the game's balance from a folder of YAML files. Each file is turned into JSON, a
 * RecordReader converts that into one member of Balance, and CheckBalance judges the result once
 * all members are filled.
 */
#include "server/balance/balance.h"

#include <yaml-cpp/yaml.h>

#include "server/balance/balance_check.h"
#include "server/support/record.h"

namespace server {
namespace {

Json YamlToJson(const YAML::Node& node) {
    if (node.IsMap()) {
        Json object = Json::object();
        for (const auto& member : node) object[member.first.Scalar()] = YamlToJson(member.second);
        return object;
    }
    if (node.IsSequence()) {
        Json array = Json::array();
        for (const auto& item : node) array.push_back(YamlToJson(item));
        return array;
    }
    if (!node.IsScalar()) return nullptr;
    const bool isQuoted = node.Tag() == "!";
    // Plain text that is valid JSON takes its JSON type, so 12 becomes a number. A quoted "12"
    // carries the tag "!" and stays a string.
    return !isQuoted && Json::accept(node.Scalar()) ? Json::parse(node.Scalar()) : Json(node.Scalar());
}

Json ReadYaml(const std::filesystem::path& file) {
    try {
        return YamlToJson(YAML::LoadFile(file.string()));
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

std::vector<const Lot*> Balance::AllLots() const {
    std::vector<const Lot*> all;
    // The pointers aim into this Balance, so they hold only while it lives and its lists are
    // unchanged.
    for (const auto& lot : shop) all.push_back(&lot);
    for (const auto& offer : offers) {
        for (const auto& lot : offer.lots) all.push_back(&lot);
    }
    return all;
}

Balance LoadBalance(const std::filesystem::path& folder) {
    Balance balance;
    // A member's name is also its file name: slots is read from slots.yaml.
    boost::mp11::mp_for_each<MembersOf<Balance>>([&](auto member) {
        const auto file = fmt::format("{}.yaml", member.name);
        auto& part = balance.*member.pointer;
        RecordReader reader(RecordReader::UnknownKeys::Refuse, file);
        part = reader.Read<std::remove_reference_t<decltype(part)>>(ReadYaml(folder / file));
    });
    CheckBalance(balance);
    return balance;
}

}  // namespace server
