/*
 * Loads preferences from a JSON object when constructed and writes the whole set back at each
 * Store. Trouble with writing ends in a warning, so the game goes on with the values in memory.
 */
#include "platform/desktop/file_preferences.h"

#include <cmath>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/desktop/warning.h"
#include "platform/files.h"

namespace platform {

// The base class is built first, so Load reads the parameter before it is moved from. Load is
// static because no member exists yet.
FilePreferences::FilePreferences(std::filesystem::path file) : Preferences(Load(file)), file(std::move(file)) {}

Preferences::Values FilePreferences::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return {};

    // A file that is empty or cannot be read parses as invalid, which is not an object, and so is
    // set aside like a damaged one.
    const auto stored = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        const auto aside = file.string() + ".corrupt";
        std::filesystem::rename(file, aside, ignored);
        Warn("The preferences could not be read and were set aside as " + aside);
        return {};
    }

    Values loaded;
    for (const auto& [key, value] : stored.items()) {
        // The JSON type decides the stored type: 2 comes back as an int and 2.0 as a float. Other
        // kinds, such as booleans and lists, are dropped.
        if (value.is_number_integer()) loaded[key] = value.get<int>();
        if (value.is_number_float()) loaded[key] = value.get<float>();
        if (value.is_string()) loaded[key] = value.get<std::string>();
    }
    return loaded;
}

void FilePreferences::Store(const Values& all) {
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : all) std::visit([&](const auto& typed) { stored[key] = typed; }, value);
    try {
        // Text that is not valid UTF-8 gets replacement characters, where the default handler
        // would throw an exception that is not caught here.
        ReplaceFile(file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::system_error& error) {
        Warn(error.what());
    }
}

}  // namespace platform
