/*
 * Splits a form body at its ampersands and decodes the percent escapes and plus signs of each
 * value. Keys are taken as they stand, and a repeated key keeps its last value.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/algorithm/string/split.hpp>
#include <nlohmann/json.hpp>

/// The fields of a URL-encoded body, as a JSON object of texts.
inline nlohmann::ordered_json ParsePostedForm(const std::string& body) {
    std::vector<std::string> pairs;
    boost::split(pairs, body, [](char letter) { return letter == '&'; });
    auto fields = nlohmann::ordered_json::object();
    for (const auto& pair : pairs) {
        std::string value;
        for (auto index = pair.find('=') + 1; index < pair.size(); ++index) {
            if (pair[index] == '%') {
                value += static_cast<char>(std::stoi(pair.substr(index + 1, 2), nullptr, 16));
                // Together with the loop's own step this passes all three characters of an escape,
                // so %41 adds one 'A'.
                index += 2;
            } else {
                value += pair[index] == '+' ? ' ' : pair[index];
            }
        }
        fields[pair.substr(0, pair.find('='))] = value;
    }
    return fields;
}
