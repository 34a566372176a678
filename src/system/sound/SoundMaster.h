#pragma once

#include "system/sound/MySoundManager.h"

#include <span>

namespace velmora {

// The game's sounds: a manager filled with every effect and both music tracks, muted from the start if the player has
// switched the sound off.
//
//     soundMaster().playSE(SoundMaster::SE_CLICK);
class SoundMaster : public MySoundManager {
public:
    static constexpr std::string_view SE_CLICK = "click";
    static constexpr std::string_view SE_FAILED = "ng";
    static constexpr std::string_view SE_CREATE_STAR = "get";
    static constexpr std::string_view SE_SCANNING = "scan";
    static constexpr std::string_view SE_WARP = "warp";
    static constexpr std::string_view SE_UFO = "ufo";
    static constexpr std::string_view SE_E5 = "e5";
    static constexpr std::string_view SE_COLLECT = "collect";
    static constexpr std::string_view SE_CHAR_TAP_1 = "chartap1";
    static constexpr std::string_view SE_CHAR_TAP_2 = "chartap2";
    static constexpr std::string_view SE_LIVING = "living";
    static constexpr std::string_view SE_CURSOR_MOVE = "move";
    static constexpr std::string_view SE_FIND = "find";
    static constexpr std::string_view SE_UPGRADE = "se_upgrade";
    static constexpr std::string_view SE_GET_DIAMOND = "se_diamond";
    static constexpr std::string_view SE_DIGGING1 = "digg1";
    static constexpr std::string_view SE_DIGGING2 = "digg2";
    static constexpr std::string_view SE_DIG_TAP = "dig_tap";
    static constexpr std::string_view SE_GET_STAR = "getstar";
    static constexpr std::string_view SE_NEXT_GALAXY = "nextGalaxy";
    static constexpr std::string_view SE_SEARCH_FIN = "searchFin";
    static constexpr std::string_view SE_DIAMOND_LV_UP = "diaLvup";
    static constexpr std::string_view SE_POP_DIAMOND = "pop_dia";
    static constexpr std::string_view BGM_STAGE1 = "stage1";
    static constexpr std::string_view BGM_ZUKAN = "zukan";

    // The store's key that holds 1 while the sound is switched off.
    static constexpr std::string_view kMutedKey = "soundNg";

    struct Entry {
        std::string_view id;
        std::string_view symbol;  // the library's sound
        double startTime;         // in milliseconds
        int loops;
        double volume;
        bool preload = false;
    };
    static std::span<const Entry> effects();
    static std::span<const Entry> music();

    explicit SoundMaster(const engine::Store& store);
};

}  // namespace velmora
