/*
 * Reads the store address from a data asset that is loaded on first use and stays empty when its
 * document does not exist.
 */
#include "core/state/game_state.h"

#include "core/singleton/singleton_asset.h"

namespace Scripts {
namespace {

class StoreSettings : public SingletonAsset<StoreSettings> {
public:
    static constexpr std::string_view AssetPath = "core/";

    std::string StoreAppLink;
    FIELDS(StoreAppLink)
};

}  // namespace

REGISTER_CLASS(StoreSettings);

const std::string& GameState::StoreAppLink() { return StoreSettings::Instance().StoreAppLink; }

}  // namespace Scripts
