#include "village/pets/table_pets.h"

namespace Scripts {

REGISTER_CLASS(TablePets);

}  // namespace Scripts
