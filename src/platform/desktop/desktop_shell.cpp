/*
 * Passes web pages and copied text to the desktop through SDL, and turns SDL's failures into
 * warnings on the terminal.
 */
#include "platform/desktop/desktop_shell.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>

#include "platform/desktop/warning.h"

namespace platform {

bool BrowserOpener::Show(const std::string& url) {
    // Zero means that the request was handed over, not that a page has loaded.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Warn(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    return false;
}

void DesktopClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Warn(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
}

}  // namespace platform
