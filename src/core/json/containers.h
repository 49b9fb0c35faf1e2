#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Scripts {

/// A record member that keeps its items when JSON is merged into it and gains the new ones. A std::vector is replaced.
template <class T>
struct JsonList : std::vector<T> {
    using std::vector<T>::vector;
    JsonList(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

/// A JSON object read as a map whose order matters: entries stay in the order of the text.
template <class T>
struct OrderedMap : std::vector<std::pair<std::string, T>> {
    using mapped_type = T;
    using std::vector<std::pair<std::string, T>>::vector;

    T& operator[](const std::string& key) {
        const auto entry = std::ranges::find(*this, key, &std::pair<std::string, T>::first);
        return entry != this->end() ? entry->second : this->emplace_back(key, T{}).second;
    }
};

}  // namespace Scripts
