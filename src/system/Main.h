#pragma once

#include "engine/Container.h"
#include "engine/Runtime.h"
#include "system/MyDB.h"
#include "system/Screens.h"
#include "system/Settings.h"

namespace velmora {

class Ad;
class Ad2;
class AdManager;
class BitmapDataMaster;
class MainShori;
class MyClickManager;
class MyTweet;
class Pro;
class Savedata;
class SceneController;
class SoundMaster;

enum class Os { iOS, Android, Unknown };

// The view that the main scene restores when it is returned to.
enum class BackScale { None, Overview, Galaxy, Planet };

// The application: the root of everything shown, the owner of every service, and the keeper of the few values that one
// scene hands to the next. Its constructor is the game's start-up. Screens reach the services through Services.h.
class Main : public engine::Container {
public:
    static constexpr int appID = 6;  // the game's number at the publisher
    static constexpr std::string_view appName = "Velmora";
    static constexpr std::string_view appPrefix = "vesk";
    static constexpr std::string_view vNo = "1.0.0";
    static constexpr int stageWidth = engine::kStageWidth;
    static constexpr int stageHeight = engine::kStageHeight;
    static constexpr int kMaxDisplayHeight = static_cast<int>(engine::kStageWithMargins.height);

    // While one exists, a further one stays empty and starts nothing.
    Main(Settings buildSettings, Screens screens);
    ~Main() override;

    // Throws when there is none.
    static Main& getInstance();
    static Os isOS();

    // The header's two buttons. The caller plays the click.
    void _setting_btn();
    void _jisha_btn();
    void _setting_fukki();
    bool isSettingOpen() const { return setting_pop_ && setting_pop_->startFlg(); }
    void closeSetting();

    // The promotion and the other-apps page report here; when they have gone, the ads come back.
    void call_zengamen_ok() {}
    void call_zengamen_ng();
    void call_zengamen_stop(int flag = 0);
    void call_appJisha_stop(int flag = 0);
    // For an ad slot's display events.
    void _ad_disp_ok() {}
    void _ad_disp_ng() {}

    // 1 when the player has switched notifications off.
    int pushNg() const { return pushNg_; }
    void setPushNg(int value);
    // Writes one of the application's own keys and flushes the store.
    void storeNow(std::string_view key, std::int64_t value);

    // How far the display reaches above the stage, and below it: what sits at an edge moves out by this much.
    double verticalMargin() const { return (displaynHeight - stageHeight) / 2.0; }

    const Settings settings;
    engine::Store& so;
    MyDB myDB;
    int fps = engine::Runtime::kNominalFrameRate;
    int displayWidth = stageWidth;
    int displaynHeight = stageHeight;
    bool chudanFlg = false;  // suspended

    // The planet that the upgrade screen shows, or to which the main scene returns.
    int readGroupNo = 0;
    int readPlanetNo = 0;
    bool readSpecialFlg = false;
    BackScale back_scaleNo = BackScale::None;
    bool tutorial_playFlg = false;  // asks the main scene to play the opening again
    double last_touchUFO_ts = 0;    // milliseconds since launch

    // Made at start-up and never replaced.
    std::unique_ptr<AdManager> adManager;
    std::shared_ptr<Ad> ad_fotter;
    std::shared_ptr<Ad> ad_rectan_450;
    std::shared_ptr<Ad> ad_rectan_600;  // the same slot
    std::shared_ptr<Ad2> ad_feed1;
    std::unique_ptr<SceneController> sceneController;
    std::unique_ptr<MyTweet> myTW;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<SoundMaster> soundMaster;
    std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
    std::unique_ptr<Savedata> savedata;

private:
    // Makes `getInstance` answer an object for as long as it lives, also when its constructor throws.
    class Registration {
    public:
        explicit Registration(Main& main);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
        const bool isFirst;
    };

    void setUpLifecycle();
    void setUpAds();
    void setUpScenes();
    void loadGame();
    void markFirstStart();
    void reportInstall();
    void _onActivate();
    void _onDeactivateHandler();
    void _exitHandler();

    Registration registration_{*this};
    Screens screens_;
    std::unique_ptr<MainShori> shori_;
    std::shared_ptr<SettingsDialog> setting_pop_;
    int pushNg_ = 0;
    std::vector<engine::Connection> listening_;
};

}  // namespace velmora
