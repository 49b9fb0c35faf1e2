#include <cstdint>
#include <cstdlib>

#include "engine/text/rich_text.h"

// Any bytes can be read, and once made literal they can neither use a tag nor swallow the one that follows them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ParseRichText(text, 40);

    auto characters = engine::ParseRichText(engine::LiteralText(text) + "<sprite=0>", 40);
    if (characters.empty() || !characters.back().sprite) std::abort();
    characters.pop_back();
    for (const auto& character : characters) {
        if (character.sprite || character.color || character.size != 40) std::abort();
    }
    return 0;
}
