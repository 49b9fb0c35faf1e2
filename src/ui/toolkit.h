#pragma once

// What nearly every widget and popup is made of.

#include "core/prelude.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/controls/button.h"
#include "ui/audio/sound_source.h"
#include "ui/motion/tween_transition.h"
