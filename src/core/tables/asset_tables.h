#pragma once

#include "core/tables/asset_item.h"
#include "core/tables/table.h"

namespace Scripts {

/// Assets by text key, each loaded when it is asked for.
template <class T>
class AssetTable : public Table<std::string, AssetItem<T>> {
public:
    void UnloadAll() {
        for (auto& row : this->items) row.UnloadAsset();
    }
};

/// Templates: reward visuals and effects.
class TableAddressables : public AssetTable<Node> {};
/// Data assets: the behaviours of events and offers.
class TableAddressables_SO : public AssetTable<DataAsset> {};
class TableAddressables_Sprites : public AssetTable<Sprite> {};
class TableEvents : public AssetTable<Node> {};

class TableColors : public Table<std::string, ColorValue> {};

}  // namespace Scripts
