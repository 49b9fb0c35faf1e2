/*
 * Opens and closes the popup of a control lesson, moving the highlight with the same transition as
 * the popup.
 */
#include "tutorial/slots/control_lesson.h"

#include "tutorial/tutorial_manager.h"

namespace Scripts {

Ref<Node> ControlLesson::Open(const Ref<Node>& parent) const {
    auto instance = Instantiate(popup, parent);
    PopUp(instance, popupAppear);
    TutorialManager::Instance().BeginElementHighlight(instance, popupAppear);
    return instance;
}

Task<> ControlLesson::Close(Ref<Node> instance) {
    TutorialManager::Instance().EndElementHighlight(popupDisapear);
    // Destroying the instance has to wait for the shrinking, which still works on it.
    co_await PopDown(instance, popupDisapear);
    Destroy(instance);
}

}  // namespace Scripts
