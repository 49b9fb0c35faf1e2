#pragma once

#include <string>

#include <glib.h>

namespace platform {

/// Copies and frees a text that GLib handed over. Null gives the empty text.
inline std::string TakeText(gchar* owned) {
    std::string text = owned ? owned : "";
    g_free(owned);
    return text;
}

}  // namespace platform
