#pragma once

#include <optional>

#include "slots/reels/symbol.h"

namespace Scripts {

class SlotSkin;

/// The symbols in play, and the order in which each reel shows them. A name it lacks yields the default symbol.
class SymbolManager : public Component {
public:
    struct Collumn {
        /// The reel's strip, as indices into `Symbols`.
        std::vector<int> row;
        FIELDS(row)
    };

    Symbol defaultSymbol;
    /// One for each reel.
    std::vector<Collumn> rillsRandom;
    FIELDS(defaultSymbol, rillsRandom)

    /// Empty until the first skin.
    std::vector<Symbol> Symbols;
    std::optional<Symbol> tokenSymbol;
    std::shared_ptr<SlotSkin> currentSkin;

    /// Shuffles a strip of the first `rowsCount` symbols for every reel.
    void Init(int rowsCount);
    /// Gives the symbols the skin's pictures, and the token its own.
    void UpdateSymbolsSkin(std::shared_ptr<SlotSkin> slotSkin);

    const Symbol& GetNextSymbol(int reel);
    const Symbol& GetSpecificSymbol(int reel, std::string_view symbolName) const;
    /// The position wraps around the strip, both ways.
    const Symbol& SymbolAt(int reel, int position) const;
    /// The symbol's position in the strip, or -1.
    int GetSome(int reel, std::string_view symbolName) const;
    int GetRandom(int reel) const;
    static std::vector<int> GetRandomReel(int count);

private:
    const std::vector<int>& Strip(int reel) const { return rillsRandom.at(reel).row; }
    /// Adds a symbol, or gives the one of its name whichever pictures it brings.
    void Merge(const Symbol& symbol);

    std::vector<int> rillValues;
};

}  // namespace Scripts
