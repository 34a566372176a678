#pragma once

#include "data/Pro.h"
#include "data/Savedata.h"
#include "system/BitmapDataMaster.h"
#include "system/Main.h"
#include "system/MyClickManager.h"
#include "system/SceneController.h"
#include "system/ads/Ad.h"
#include "system/ads/Ad2.h"
#include "system/ads/AdManager.h"
#include "system/share/MyTweet.h"
#include "system/sound/SoundMaster.h"

// The services of `Main` by short names: the one header that a screen's source file needs.
//
//     myClickManager().addEventListener(back_btn_, [] {
//         playClick();
//         sceneController().goBack();
//     });
namespace velmora {

// clang-format off
inline Pro& pro() { return *Main::getInstance().pro; }
inline Savedata& savedata() { return *Main::getInstance().savedata; }
inline SceneController& sceneController() { return *Main::getInstance().sceneController; }
inline MyClickManager& myClickManager() { return *Main::getInstance().myClickManager; }
inline SoundMaster& soundMaster() { return *Main::getInstance().soundMaster; }
inline BitmapDataMaster& bitmapDataMaster() { return *Main::getInstance().bitmapDataMaster; }
inline MyTweet& myTW() { return *Main::getInstance().myTW; }
inline AdManager& adManager() { return *Main::getInstance().adManager; }
inline Ad& ad_fotter() { return *Main::getInstance().ad_fotter; }
inline Ad& ad_rectan_450() { return *Main::getInstance().ad_rectan_450; }
inline Ad& ad_rectan_600() { return *Main::getInstance().ad_rectan_600; }
inline Ad2& ad_feed1() { return *Main::getInstance().ad_feed1; }

// The sounds of a button that acts, and of one that refuses.
inline void playClick() { soundMaster().playSE(SoundMaster::SE_CLICK); }
inline void playRefusal() { soundMaster().playSE(SoundMaster::SE_FAILED); }
// clang-format on

}  // namespace velmora
