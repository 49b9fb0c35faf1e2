/*
 * Turns a location, wrapped to the table's size, into a row through `villagesSequence`.
 */
#include "village/model/village_builder.h"

#include "core/state/game_params.h"

namespace Scripts {

REGISTER_CLASS(VillageBuilder);

int VillageBuilder::RowOf(int location) const { return GameParams::Instance().villagesSequence.at(Wrap(location)); }

}  // namespace Scripts
