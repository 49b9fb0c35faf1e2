/*
 * Scales the node up, waits for that to end, then scales it back to 1.
 */
#include "ui/motion/tween_punchscale.h"

namespace Scripts {

REGISTER_CLASS(TweenPunchscale);

Task<> TweenPunchscale::Punch() {
    co_await up.Scale(node, value);
    down.Scale(node, 1);
}

}  // namespace Scripts
