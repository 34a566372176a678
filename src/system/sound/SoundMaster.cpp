#include "system/sound/SoundMaster.h"

#include "engine/Store.h"

namespace velmora {

SoundMaster::SoundMaster(const engine::Store& store)
{
    constexpr int kEndless = 100'000;
    constexpr bool kPreload = true;

    // The id, the library's sound, its start offset in milliseconds, the plays of a run, and the volume.
    addSE(SE_CLICK, "ClickSound", 0, 1, VOLME_250, kPreload);
    addSE(SE_FAILED, "ClickNGSound", 0, 1, VOLME_100, kPreload);
    addSE(SE_CREATE_STAR, "GetSound", 0, kEndless, VOLME_30, kPreload);
    addSE(SE_SCANNING, "ScanningSound", 0, 1, VOLME_100, kPreload);
    addSE(SE_WARP, "TeleportSound", 100, 10, VOLME_100, kPreload);
    addSE(SE_UFO, "UfoSound", 100, 1, VOLME_100, kPreload);
    addSE(SE_E5, "E5Sound", 100, 1, VOLME_100, kPreload);
    addSE(SE_COLLECT, "CollectSound", 100, 1, VOLME_100);
    addSE(SE_CHAR_TAP_1, "CharTap1Sound", 100, 1, VOLME_100);
    addSE(SE_CHAR_TAP_2, "CharTap2Sound", 100, 1, VOLME_100);
    addSE(SE_LIVING, "LivingSound", 100, 1, VOLME_150, kPreload);
    addSE(SE_CURSOR_MOVE, "MoveSound", 100, 1, VOLME_70, kPreload);
    addSE(SE_FIND, "FindSound", 100, 1, VOLME_70);
    addSE(SE_UPGRADE, "UpgradeSound", 100, 1, VOLME_70);
    addSE(SE_GET_DIAMOND, "GetDiamondSound", 100, 1, VOLME_70);
    addSE(SE_DIGGING1, "Dig1Sound", 100, 1, VOLME_70);
    addSE(SE_DIGGING2, "Dig2Sound", 100, 1, VOLME_70);
    addSE(SE_DIG_TAP, "DigTapSound", 100, 1, VOLME_70);
    addSE(SE_GET_STAR, "StarSound", 100, 1, VOLME_70);
    addSE(SE_NEXT_GALAXY, "NextGalaxySound", 100, 1, VOLME_70);
    addSE(SE_SEARCH_FIN, "SearchFinSound", 100, 1, VOLME_70);
    addSE(SE_DIAMOND_LV_UP, "EffectLvUpSound", 100, 1, VOLME_70);
    addSE(SE_POP_DIAMOND, "PopDiaSound", 100, 1, VOLME_100);
    addBGM(BGM_STAGE1, "Stage1Sound", 10, kEndless, VOLME_100);
    addBGM(BGM_ZUKAN, "ZukanSound", 10, kEndless, VOLME_100);

    if (store.integer(kMutedKey) == 1) {
        volOffBGM();
        volOffSE();
    }
}

}  // namespace velmora
