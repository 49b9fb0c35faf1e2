#pragma once

#include "core/tables/table.h"
#include "ui/audio/sound_source.h"

namespace Scripts {

/// Sound effects by a name of their owner's choosing.
class TableSounds : public Table<std::string, TableSoundItem<InGameSoundSource>> {};

}  // namespace Scripts
