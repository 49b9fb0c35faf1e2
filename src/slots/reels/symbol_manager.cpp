/*
 * Keeps one list of symbols and, for each reel, a shuffled strip of indices into it. Init fills
 * the strips and zeroes the reel counters; a skin then adds symbols or repaints them by name.
 * Lookups go from a position through the strip to the list. Merge only appends or updates in
 * place, so the strips' indices keep their meaning from one skin to the next.
 */
#include "slots/reels/symbol_manager.h"

#include <numeric>

#include "core/extensions/list_extension.h"
#include "slots/slot_skin.h"

namespace Scripts {

REGISTER_CLASS(SymbolManager);

void SymbolManager::Init(int rowsCount) {
    rillValues.assign(rillsRandom.size(), 0);
    for (auto& strip : rillsRandom) strip.row = GetRandomReel(rowsCount);
}

std::vector<int> SymbolManager::GetRandomReel(int count) {
    std::vector<int> strip(count);
    std::iota(strip.begin(), strip.end(), 0);
    ListExtension::Shuffle(strip);
    return strip;
}

void SymbolManager::UpdateSymbolsSkin(std::shared_ptr<SlotSkin> slotSkin) {
    currentSkin = std::move(slotSkin);
    if (!currentSkin) return;
    for (const auto& entry : currentSkin->symbolSkin) {
        Merge({entry.uniqueName, entry.symbolSprite, entry.blurredSymbolSprite});
    }
    if (tokenSymbol) Merge(*tokenSymbol);
}

// Appending can move the list's storage, so a reference returned by a lookup must not be held
// across a change of skin.
void SymbolManager::Merge(const Symbol& symbol) {
    const auto known = std::ranges::find(Symbols, symbol);
    if (known == Symbols.end()) {
        Symbols.push_back(symbol);
        return;
    }
    if (symbol.sprite) known->sprite = symbol.sprite;
    if (symbol.blurredSprite) known->blurredSprite = symbol.blurredSprite;
}

// The counter rises before the read, so the first call after Init yields position 1, not 0.
const Symbol& SymbolManager::GetNextSymbol(int reel) { return SymbolAt(reel, ++rillValues.at(reel)); }

const Symbol& SymbolManager::GetSpecificSymbol(int reel, std::string_view symbolName) const {
    const int position = symbolName == Symbol::kAny ? GetRandom(reel) : GetSome(reel, symbolName);
    // The server may name the token of an event that has only just begun, or has ended here.
    return position < 0 ? defaultSymbol : SymbolAt(reel, position);
}

const Symbol& SymbolManager::SymbolAt(int reel, int position) const {
    const auto length = std::ssize(Strip(reel));
    if (length == 0) return defaultSymbol;
    // The remainder of a negative number is negative: with length 5, position -1 gives -1, then 4,
    // the last entry. The second remainder brings position 7 from 2 + 5 back to 2.
    const int index = Strip(reel)[(position % length + length) % length];
    // A strip may be longer than the list, as it is before the first skin, when the list is empty.
    return index < std::ssize(Symbols) ? Symbols[index] : defaultSymbol;
}

int SymbolManager::GetSome(int reel, std::string_view symbolName) const {
    for (int position = 0; position < std::ssize(Strip(reel)); ++position) {
        if (SymbolAt(reel, position).uniqueName == symbolName) return position;
    }
    return -1;
}

int SymbolManager::GetRandom(int reel) const { return Random::Range(0, static_cast<int>(Strip(reel).size())); }

}  // namespace Scripts
