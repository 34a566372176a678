/*
 * Fills the inherited registries from two constant tables, then applies the stored mute. The
 * tables are also open to callers as spans, so a sound's offset, count and volume stand in one
 * place. An id used twice within a table would keep its first row, as the manager ignores a taken
 * one.
 */
#include "system/sound/SoundMaster.h"

#include "engine/Store.h"

namespace velmora {
namespace {

// A large count, since MySound plays a fixed number of times: a sound of one second would repeat
// for about 27 hours.
constexpr int kEndless = 100'000;
constexpr bool kPreload = true;

}  // namespace

std::span<const SoundMaster::Entry> SoundMaster::effects()
{
    // Static, because the returned span still points at the array after the function ends. When a
    // sound is played, MySound limits its volume to engine::Audio::kMaxGain.
    static constexpr Entry kEffects[]{
        {SE_CLICK, "ClickSound", 0, 1, VOLME_250, kPreload},
        {SE_FAILED, "ClickNGSound", 0, 1, VOLME_100, kPreload},
        {SE_CREATE_STAR, "GetSound", 0, kEndless, VOLME_30, kPreload},
        {SE_SCANNING, "ScanningSound", 0, 1, VOLME_100, kPreload},
        {SE_WARP, "TeleportSound", 100, 10, VOLME_100, kPreload},
        {SE_UFO, "UfoSound", 100, 1, VOLME_100, kPreload},
        {SE_E5, "E5Sound", 100, 1, VOLME_100, kPreload},
        {SE_COLLECT, "CollectSound", 100, 1, VOLME_100},
        {SE_CHAR_TAP_1, "CharTap1Sound", 100, 1, VOLME_100},
        {SE_CHAR_TAP_2, "CharTap2Sound", 100, 1, VOLME_100},
        {SE_LIVING, "LivingSound", 100, 1, VOLME_150, kPreload},
        {SE_CURSOR_MOVE, "MoveSound", 100, 1, VOLME_70, kPreload},
        {SE_FIND, "FindSound", 100, 1, VOLME_70},
        {SE_UPGRADE, "UpgradeSound", 100, 1, VOLME_70},
        {SE_GET_DIAMOND, "GetDiamondSound", 100, 1, VOLME_70},
        {SE_DIGGING1, "Dig1Sound", 100, 1, VOLME_70},
        {SE_DIGGING2, "Dig2Sound", 100, 1, VOLME_70},
        {SE_DIG_TAP, "DigTapSound", 100, 1, VOLME_70},
        {SE_GET_STAR, "StarSound", 100, 1, VOLME_70},
        {SE_NEXT_GALAXY, "NextGalaxySound", 100, 1, VOLME_70},
        {SE_SEARCH_FIN, "SearchFinSound", 100, 1, VOLME_70},
        {SE_DIAMOND_LV_UP, "EffectLvUpSound", 100, 1, VOLME_70},
        {SE_POP_DIAMOND, "PopDiaSound", 100, 1, VOLME_100},
    };
    return kEffects;
}

std::span<const SoundMaster::Entry> SoundMaster::music()
{
    static constexpr Entry kMusic[]{
        {BGM_STAGE1, "Stage1Sound", 10, kEndless, VOLME_100},
        {BGM_ZUKAN, "ZukanSound", 10, kEndless, VOLME_100},
    };
    return kMusic;
}

SoundMaster::SoundMaster(const engine::Store& store)
{
    for (const auto& [id, symbol, startTime, loops, volume, preload] : effects())
        addSE(id, symbol, startTime, loops, volume, preload);
    for (const auto& [id, symbol, startTime, loops, volume, preload] : music())
        addBGM(id, symbol, startTime, loops, volume, preload);

    // Muting reaches the sounds registered so far, so it has to follow both loops.
    if (store.integer(kMutedKey) == 1) {
        volOffBGM();
        volOffSE();
    }
}

}  // namespace velmora
