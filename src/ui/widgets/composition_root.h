#pragma once

#include <boost/describe/enum.hpp>

#include "core/tables/table.h"
#include "ui/widgets/widget_item.h"

namespace Scripts {

/// A section of the interface: a full-screen node whose widgets are shown, moved and given input together.
class CompositionRoot : public DataAsset {
public:
    enum class Items {
        Village,
        SlotMachine,
        Menu,
        Toolbar,
        BuildMenu,
        MapCollection,
        VillageResult,
        VillagesMap,
        Pets,
        Notification,
        Shop,
        TapEvent,
        None = 100,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Items, Village, SlotMachine, Menu, Toolbar, BuildMenu, MapCollection, VillageResult,
                               VillagesMap, Pets, Notification, Shop, TapEvent, None)

    Items item = Items::None;
    /// From back to front.
    std::vector<std::shared_ptr<WidgetItem>> items;
    /// Keeps the section inside the device's safe area.
    bool applyXUIFixer = false;
    FIELDS(item, items, applyXUIFixer)

    Ref<Node> root;
    /// Its `blocksRaycasts` decides whether the section takes input.
    Ref<CanvasGroup> canvasGroup;

    bool Instanced() const { return static_cast<bool>(root); }

    Task<> Preload();
    /// Throws when an entry's name is no widget id.
    void CreateRoot(const Ref<Node>& parent);
    Task<> Instance(Ref<Node> parent);
    void Dispose();

    /// Entries hold their instances, so a clone takes entries of its own.
    void OnLoaded() override;
};

/// Every section, from back to front.
class TableSections : public RowList<std::shared_ptr<CompositionRoot>> {};

}  // namespace Scripts
