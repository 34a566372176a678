/*
 * Takes the whole application through a stay in the background and back. _chudan quiets ads, sound
 * and scene, stores the time of leaving and sets the frame rate to 0; _active reverses this or,
 * after a long absence, goes to the title. main_.chudanFlg pairs the two, so that a repeated call
 * of either does nothing. The stored time links them too: the Android timer and _active both
 * measure the absence from it.
 */
#include "system/MainShori.h"

#include "engine/Store.h"
#include "system/Main.h"
#include "system/Platform.h"
#include "system/SceneController.h"
#include "system/WallClock.h"
#include "system/ads/AdManager.h"
#include "system/ads/InterAdMC.h"
#include "system/sound/SoundMaster.h"

namespace velmora {
namespace {

constexpr std::string_view kLeftAtKey = "lastAppData";
constexpr int kLongAbsenceSeconds = 15 * 60;
constexpr double kBackgroundCheckMilliseconds = 10'000;

// iOS forgets both while the application is in the background.
void claimScreenAndAudio()
{
    if (!platform::isIOS())
        return;
    engine::runtime().ports.device.keepAwake(true);
    engine::runtime().ports.audio.useAmbientMode();
}

}  // namespace

void MainShori::_constract()
{
    auto& runtime = engine::runtime();
    main_.fps = runtime.frameRate;
    runtime.input().mode = engine::Input::Mode::TouchPoints;
    const auto display = platform::displaySize(Main::kMaxDisplayHeight);
    main_.displayWidth = display.width;
    main_.displaynHeight = display.height;

    claimScreenAndAudio();
    // An endless silence keeps Android's audio output open, so that effects start without a delay.
    if (platform::isAndroid())
        dummyChannel_.play("DummyBGM", 0, 0, {}, INT_MAX);
}

void MainShori::_chudan()
{
    if (main_.chudanFlg)
        return;
    main_.chudanFlg = true;
    auto& runtime = engine::runtime();
    if (platform::isIOS())
        runtime.ports.device.keepAwake(false);

    main_.adManager->_adChudanAll();
    main_.soundMaster->chudanBGM();
    main_.soundMaster->chudanSEAll();
    main_.sceneController->_chudan();
    main_.storeNow(kLeftAtKey, nowInSeconds());

    if (platform::isAndroid())
        backgroundCheck_ = runtime.every(kBackgroundCheckMilliseconds, [this] { _check_start_loop(); });
    // Parks the rate in main_.fps for _active to put back. A second pass would store 0 there,
    // which the check of chudanFlg prevents.
    main_.fps = std::exchange(runtime.frameRate, 0);
}

void MainShori::_active()
{
    if (!main_.chudanFlg)
        return;
    main_.chudanFlg = false;
    backgroundCheck_.disconnect();
    engine::runtime().frameRate = main_.fps;
    claimScreenAndAudio();

    // Leaving at 1000 and returning at 1899 gives 899, so play goes on; from 1900 the title is
    // requested instead, and the suspended scene gets no _active.
    if (secondsAway() >= kLongAbsenceSeconds)
        return returnToTitle();

    main_.soundMaster->rePlayBGM();
    main_.soundMaster->rePlaySEAll();
    main_.sceneController->_active();
    // Reading pushCnt also resets it, so it holds back the ads for one resume only.
    if (std::exchange(main_.sceneController->pushCnt, 0) <= 0)
        resumeAds();
}

void MainShori::_exit()
{
    main_.storeNow(kLeftAtKey, nowInSeconds());
    engine::runtime().exit(0);
}

std::int64_t MainShori::secondsAway() const
{
    const auto leftAt = main_.so.integer(kLeftAtKey);
    // A stored 0 counts as no absence. The plain difference would be the whole clock reading and
    // look like a long stay.
    return leftAt == 0 ? 0 : nowInSeconds() - leftAt;
}

void MainShori::_check_start_loop()
{
    if (secondsAway() < kLongAbsenceSeconds)
        return;
    backgroundCheck_.disconnect();
    engine::runtime().exit(0);
}

void MainShori::returnToTitle()
{
    auto& ads = *main_.adManager;
    ads.interAdMC->clear();
    main_.soundMaster->stopBGM();
    main_.soundMaster->stopSEAll();
    ads._adStopAll();
    ads.zengamenCnt = 0;
    main_.sceneController->toScene(SceneId::TitleScene);
}

void MainShori::resumeAds()
{
    auto& ads = *main_.adManager;
    if (!ads.isOverlayShown())
        ads._adActiveAll();
    if (!ads._is_disp_jishaZengamen() && ads.interAdMC->getChudanFukkiOn())
        ads._start_interAdMC();
}

}  // namespace velmora
