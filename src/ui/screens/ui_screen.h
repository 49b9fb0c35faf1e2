#pragma once

#include "engine/base/enum.h"

namespace Scripts {

/// The places of the screen graph.
BOOST_DEFINE_ENUM_CLASS(UIScreen, Village, Slotmachine, Menu_Slotmachine, MapColection, BuildMenu, Shop, Menu_Village,
                        VillagesMap, VillageResult, Pets)

inline bool IsMenuScreen(UIScreen screen) {
    return screen == UIScreen::Menu_Slotmachine || screen == UIScreen::Menu_Village;
}

}  // namespace Scripts
