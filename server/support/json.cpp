/*
 * Parses JSON under limits on its size and shape, and gives lenient ways to read a text member and
 * to write a value out.
 */
#include "server/support/json.h"

namespace server {

std::optional<Json> ParseUntrusted(std::string_view text) {
    constexpr int kMaxDepth = 16;
    constexpr int kMaxMembers = 20'000;
    int members = 0;
    // The parser calls this as it goes, so text past a limit is abandoned midway instead of being
    // built in full. Each object counts once and each of its keys once more: {"a":1} counts 2.
    const auto limit = [&members](int depth, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::key || event == Json::parse_event_t::object_start) ++members;
        if (depth > kMaxDepth || members > kMaxMembers) throw std::length_error("too complex");
        return true;
    };
    try {
        return Json::parse(text, limit);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string TextMember(const Json& object, const std::string& key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

std::string ToText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace server
