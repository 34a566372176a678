/*
 * Connects the settings dialog's buttons to stored flags and to the sound, notification and page
 * services. _start shows the dialog's state and registers the listeners, and close parks the
 * dialog and removes them through _stop. The switches are drawn from the stored flags, so a change
 * is stored first and shown afterwards.
 */
#include "game/settings/Setting_pop.h"

#include "common/MyUtil.h"
#include "engine/Store.h"
#include "engine/TextField.h"
#include "system/PublisherPages.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr std::string_view kReviewedKey = "review";
constexpr double kParkedX = 3000;

// The stored flag means muted, so 0 is on; the notification flag below is inverted in the same
// way.
bool isSoundOn()
{
    return Main::getInstance().so.integer(SoundMaster::kMutedKey) == 0;
}

bool areNotificationsOn()
{
    return Main::getInstance().pushNg() == 0;
}

void showSwitch(engine::Clip& toggle, bool isOn)
{
    toggle.gotoAndStop(isOn ? "onFrame" : "offFrame");
}

// Stores that the player has gone to the review page, whether or not a review is written. The
// dialog's text and button are left as they are here; _reload reads the flag at the next _start.
void openReviewPage()
{
    playClick();
    MyUtil::_review();
    Main::getInstance().storeNow(kReviewedKey, 1);
}

void openPrivacyPage()
{
    MyUtil::webOpen(MyUtil::webAddress(Main::getInstance().settings.makerHost, "/app_p/privacy.html"));
}

}  // namespace

Setting_pop::Setting_pop()
    : SettingsDialog("Setting_pop"), soundButton_(child<Clip>("_dialog.sound_btn")),
      pushRow_(child<Clip>("_dialog.pushMC")), pushButton_(pushRow_.child<Clip>("push_btn")),
      plainRow_(child("_dialog.dummy")), reviewButton_(child("_dialog.review_btn")),
      reviewText_(child<engine::TextField>("_dialog.review_txt"))
{
    plainRow_.touchable = false;
}

void Setting_pop::_start()
{
    startFlg_ = true;
    restartAll();
    showSwitches();
    // One of the two rows is always shown: iOS gets the plain one, and other platforms get the
    // notification switch.
    plainRow_.visible = Main::isOS() == Os::iOS;
    pushRow_.visible = !plainRow_.visible;

    auto& clicks = myClickManager();
    clicks.addEventListener(pushButton_, [this] { switchNotifications(); });
    clicks.addEventListener(soundButton_, [this] { switchSound(); });
    clicks.addEventListener(reviewButton_, openReviewPage);
    clicks.addEventListener(child("_dialog.op_btn"), [this] { replayOpening(); });
    clicks.addEventListener(child("_dialog.priBtn"), openPrivacyPage);
    clicks.addEventListener(child("_dialog.close_btn"), [this] {
        playClick();
        close();
    });
    _reload();
}

void Setting_pop::close()
{
    // Moved aside as well as hidden, and the listeners go with it, so a closed dialog takes no
    // taps.
    x = kParkedX;
    visible = false;
    stopAll();
    _stop();
}

void Setting_pop::_reload()
{
    // The button's visibility also picks the text: a request while the flag is 0, thanks
    // afterwards.
    reviewButton_.visible = Main::getInstance().so.integer(kReviewedKey) == 0;
    reviewText_.setText(reviewButton_.visible ? "조수분께서 리뷰를 작성해주셨으면 좋겠네요..."
                                              : "리뷰에 협력하여 주셔서 감사합니다.\r앞으로도 잘 부탁드릴게요~");
}

void Setting_pop::_stop()
{
    myClickManager().removeEventListenerAll(*this);
    startFlg_ = false;
}

void Setting_pop::showSwitches()
{
    showSwitch(soundButton_, isSoundOn());
    showSwitch(pushButton_, areNotificationsOn());
}

void Setting_pop::switchSound()
{
    // Sound that is on stores 1, muted. The next line reads the flag again, so the volumes follow
    // the new state and not the old one.
    Main::getInstance().storeNow(SoundMaster::kMutedKey, isSoundOn() ? 1 : 0);
    if (isSoundOn()) {
        soundMaster().volOnBGM();
        soundMaster().volOnSE();
    } else {
        soundMaster().volOffBGM();
        soundMaster().volOffSE();
    }
    showSwitches();
    // Last, so that it is heard only when the sound has come on.
    playClick();
}

void Setting_pop::switchNotifications()
{
    // The click comes first here, since this switch does not affect the sound.
    playClick();
    Main::getInstance().setPushNg(areNotificationsOn() ? 1 : 0);
    showSwitches();
}

void Setting_pop::replayOpening()
{
    playClick();
    // Set before the scene changes, so that the flag is already in place when GameScene starts.
    Main::getInstance().tutorial_playFlg = true;
    sceneController().toScene(SceneId::GameScene);
}

}  // namespace velmora
