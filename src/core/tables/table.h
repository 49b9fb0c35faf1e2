#pragma once

#include <typeindex>

#include "core/prelude.h"

namespace Scripts {

/// What all tables share: a data asset of authored rows.
template <class TItem>
class RowList : public DataAsset {
public:
    std::vector<TItem> items;
    FIELDS(items)

    std::vector<TItem>& Items() { return items; }
    const std::vector<TItem>& Items() const { return items; }
};

template <class TItem, class TKey>
concept ICoreParam = requires(const TItem& row) {
    { row.Key() } -> std::convertible_to<TKey>;
};

/// Rows found by their Key(). The first lookup builds the index, and throws if two rows share a key.
template <class TKey, class TItem = void>
class Table : public RowList<TItem> {
public:
    /// Null when no row has the key.
    TItem* GetItem(const TKey& key) {
        if (!itemsDict) FillDictionary();
        const auto found = itemsDict->find(key);
        return found == itemsDict->end() ? nullptr : &this->items[found->second];
    }

    bool TryGetItem(const TKey& key, TItem*& row) { return (row = GetItem(key)) != nullptr; }

    /// For a row that must be there; throws when it is not.
    TItem& At(const TKey& key) {
        if (auto* row = GetItem(key)) return *row;
        throw std::out_of_range(fmt::format("The table {} has no row \"{}\"", this->name, key));
    }

    void FillDictionary() {
        static_assert(ICoreParam<TItem, TKey>);
        itemsDict.emplace();
        for (const auto& row : this->items) {
            if (!itemsDict->emplace(row.Key(), itemsDict->size()).second) {
                throw std::logic_error(fmt::format("The table {} has two rows \"{}\"", this->name, row.Key()));
            }
        }
    }

private:
    std::optional<std::map<TKey, std::size_t>> itemsDict;
};

/// Rows found by their position.
template <class TItem>
class Table<TItem, void> : public RowList<TItem> {
public:
    TItem& GetItem(int position) { return this->items.at(position); }
};

/// Objects found by their exact class, one row per class. The first lookup builds the index, and throws if two rows
/// are of one class.
template <class TBase>
class TypeTable : public RowList<Ref<TBase>> {
public:
    /// Empty when the class has no row.
    Ref<TBase> TryGetItem(const std::type_info& type) {
        if (!itemsDict) FillDictionary();
        const auto found = itemsDict->find(type);
        return found == itemsDict->end() ? nullptr : found->second;
    }

    Ref<TBase> GetItem(const std::type_info& type) {
        if (auto row = TryGetItem(type)) return row;
        throw std::out_of_range(fmt::format("The table {} has no {}", this->name, ClassNameOf(type)));
    }

    template <std::derived_from<TBase> T>
    Ref<T> GetItem() {
        return GetItem(typeid(T)).template As<T>();
    }

private:
    void FillDictionary() {
        itemsDict.emplace();
        for (const auto& row : this->items) {
            const Object* object = row.Target();
            if (object && !itemsDict->emplace(typeid(*object), row).second) {
                throw std::logic_error(fmt::format("The table {} has two of {}", this->name, object->ClassName()));
            }
        }
    }

    std::optional<std::unordered_map<std::type_index, Ref<TBase>>> itemsDict;
};

/// A row that is just a key and a value.
template <class TItem>
struct TableItem {
    std::string key;
    TItem value{};
    FIELDS(key, value)

    const std::string& Key() const { return key; }
    const TItem& GetValue() const { return value; }
};

template <class TItem>
using TableSoundItem = TableItem<TItem>;

using ColorValue = TableItem<Color>;

}  // namespace Scripts
