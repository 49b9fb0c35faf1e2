#pragma once

#include <optional>

#include "backend/records/spin.h"
#include "core/tables/asset_tables.h"
#include "engine/tween/tween.h"
#include "slots/reels/row.h"
#include "slots/reels/symbol.h"
#include "ui/audio/sound_source.h"
#include "ui/audio/table_sounds.h"

namespace Scripts {

class Reel;
class SlotsMode;
class SymbolManager;

/// The set of reels: starts them one after another, keeps them turning while the server is asked, and stops them on
/// its answer.
class SlotsManager : public Component {
public:
    Ref<SymbolManager> symbolManager;
    std::vector<std::shared_ptr<SlotsMode>> slotPatterns;
    /// Both are keyed by the reply's `winSlots`.
    std::shared_ptr<TableAddressables> tableSlotmachineFXs;
    std::shared_ptr<TableSounds> tableSlotmachineSoundFXs;
    InGameSoundSource reelSpinSound;
    InGameSoundSource reelSlowSound;
    InGameSoundSource reelStopSound;
    float cellHeight = 184;
    /// Is knocked by `landingJolt` whenever a reel lands.
    Ref<Node> cabinet;
    Vec3 landingJolt{0, -6, 0};
    float landingJoltTime = 0.16f;
    /// How a winning symbol throbs.
    float winPulseScale = 1.2f;
    float winPulseTime = 0.2f;
    FIELDS(symbolManager, slotPatterns, tableSlotmachineFXs, tableSlotmachineSoundFXs, reelSpinSound, reelSlowSound,
           reelStopSound, cellHeight, cabinet, landingJolt, landingJoltTime, winPulseScale, winPulseTime)

    /// From left to right, and from top to bottom.
    std::vector<Ref<Reel>> reels;
    std::vector<Ref<Row>> rows;
    std::shared_ptr<SlotsMode> currentMode;
    /// Speeds up everything but `minimumSpinTime`.
    float currentTimeScale = 1;
    /// The rows of the tables for the present reply; null where they have none.
    AssetItem<Node>* spinFX = nullptr;
    const TableSoundItem<InGameSoundSource>* soundFx = nullptr;

    void SelectSlotPattern();
    /// Finishes when the last reel has been set going.
    Task<> BeginVisualSpin();
    /// Takes the reply, and finishes when the reels have turned for long enough.
    Task<> UntilSpinCompleted(SpinPayload result);
    /// `doUIStuff` is called shortly before the end, which leaves it at least `time` seconds.
    Task<> StopVisualSpin(std::function<void()> doUIStuff, float time);
    /// Brings a spin that has gone wrong to rest.
    void Abort();
    /// Lights up the symbols that paid; false when there are none.
    bool CelebrateWin();
    void OnReelLanded();

    void InitReelsSymbols();
    void SetTokenSymbol(Symbol symbol);
    void RemoveTokenSymbol();

protected:
    void Awake() override;

private:
    void StopReel(int index);
    void RebuildStrips();
    Task<> Pause(float seconds) const { return Delay(seconds / currentTimeScale); }

    std::optional<SpinPayload> spinResult;
    SoundHandle spinSound;
    Tween jolt;
    double visualSpinStarted = -1;
};

}  // namespace Scripts
