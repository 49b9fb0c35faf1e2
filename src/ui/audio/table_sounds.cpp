#include "ui/audio/table_sounds.h"

namespace Scripts {

REGISTER_CLASS(TableSounds);

}  // namespace Scripts
