#pragma once

#include "core/prelude.h"

namespace Scripts {

/// The side of the game-loaded entry point that every layer may see.
struct GameState {
    /// Until it is set, focus changes and pushed messages are ignored. Relogin clears it.
    static inline PerRun<bool> IsGameLoaded;

    /// Raised once per login, before the start-up popups are queued. Coroutines that it starts are not waited for.
    static inline PerRun<Event<>> OnGameLoaded;

    /// Forgets the handlers of OnGameLoaded.
    static void Reset() { OnGameLoaded->Clear(); }

    /// The address of the game's page in the store.
    static const std::string& StoreAppLink();
};

}  // namespace Scripts
