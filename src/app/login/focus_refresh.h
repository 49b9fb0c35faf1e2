#pragma once

namespace Scripts {

/// Losing the focus notes the player in the login record. Gaining it reloads the inventory and shows it afresh, unless
/// a flow holds a focus locker. Nothing happens before the game has loaded or during a purchase.
void OnGameFocusChanged(bool hasFocus);

/// Queues the popups of the running offers without starting the queue. The focus refresh itself shows none.
void InitPopupsOnFocus();

}  // namespace Scripts
