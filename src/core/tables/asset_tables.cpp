/*
 * Registers the concrete table classes, whose behaviour comes from the templates they derive from.
 */
#include "core/tables/asset_tables.h"

namespace Scripts {

REGISTER_CLASS(TableAddressables);
REGISTER_CLASS(TableAddressables_SO);
REGISTER_CLASS(TableAddressables_Sprites);
REGISTER_CLASS(TableEvents);
REGISTER_CLASS(TableColors);

}  // namespace Scripts
