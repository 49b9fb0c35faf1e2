#include "core/prelude.h"
#include "engine/canvas/label.h"

namespace Scripts {

/// Marks a toolbar button as an event's, and names its parts. The button's ToolBarItem does the work.
class Event_Item : public Component {
public:
    Ref<Node> notification;
    Ref<Node> timer;
    Ref<Label> timerText;
    FIELDS(notification, timer, timerText)
};

REGISTER_CLASS(Event_Item);

}  // namespace Scripts
