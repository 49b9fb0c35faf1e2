/*
 * Small linear searches over vectors, for membership, adding without duplicates and finding a row
 * by its `id`.
 */
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace server {

template <class T, class Value>
bool Contains(const std::vector<T>& items, const Value& value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

template <class T>
void AddOnce(std::vector<T>& items, const T& value) {
    if (!Contains(items, value)) items.push_back(value);
}

/// The row with that `id`, or null.
template <class Row>
const Row* FindById(const std::vector<Row>& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    // Points into `rows`, so it holds only while the vector lives and is not reallocated. With
    // duplicate ids the first row wins.
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace server
