/*
 * Starts the game and ties its services together. The constructor registers the object, then
 * builds ads, scenes, sound, pictures and saved progress in order of need, and ends by asking for
 * the title scene. Afterwards the runtime's signals drive it: suspending, resuming and exiting are
 * handed to `MainShori`, and resuming also reaches the settings dialog. The remaining methods open
 * that dialog, bring the ads back and write the application's own keys.
 */
#include "system/Main.h"

#include "engine/Library.h"
#include "engine/Store.h"
#include "system/MainShori.h"
#include "system/Platform.h"
#include "system/Services.h"
#include "system/ads/InterAdMC.h"

#include <stdexcept>

namespace velmora {
namespace {

constexpr int kChangesBetweenInterstitials = 10;
constexpr int kSecondsBetweenInterstitials = 60;
constexpr int kIdleSecondsBeforeInterstitial = 180;
constexpr double kPressLightness = -0.3;

Main* instance = nullptr;

// Reduces any stored number to a switch: 5 becomes 1, while 0 and negative numbers become 0.
int toSwitch(std::int64_t value)
{
    return value > 0 ? 1 : 0;
}

}  // namespace

// Runs as a member is initialised, before the body of `Main`'s constructor, so services made there
// can already call `getInstance`.
Main::Registration::Registration(Main& main) : isFirst(instance == nullptr)
{
    if (isFirst)
        instance = &main;
}

Main::Registration::~Registration()
{
    // Only the registered object clears the pointer; the end of a further `Main` leaves the first
    // one reachable.
    if (isFirst)
        instance = nullptr;
}

Main::Main(Settings buildSettings, Screens screens)
    : settings(std::move(buildSettings)), so(engine::runtime().ports.store), screens_(std::move(screens)),
      pushNg_(toSwitch(so.integer("pushNg")))
{
    // The service pointers of a further object stay null.
    if (!registration_.isFirst)
        return;
    name = "Main";

    // Each step relies on those before it.
    setUpLifecycle();
    setUpAds();
    // Needs the ad manager, which the scene controller takes by reference.
    setUpScenes();
    myTW = std::make_unique<MyTweet>(settings.publisherHost, appName, appPrefix);
    myClickManager = std::make_unique<MyClickManager>(kPressLightness);
    pro = std::make_unique<Pro>(engine::runtime().ports.assets);
    soundMaster = std::make_unique<SoundMaster>(so);
    bitmapDataMaster = std::make_unique<BitmapDataMaster>(engine::runtime().library());
    // Dereferences `pro` at once, so it has to come after that is made.
    loadGame();
    markFirstStart();
    reportInstall();

    // Has to precede the request, since it concerns the next change.
    sceneController->hurryNextChange();
    sceneController->toScene(SceneId::TitleScene);
}

// Defaulted here, where the service types are complete. Members go in reverse order of
// declaration: the signal connections first, then the registration, then the services from
// `savedata` back to `adManager`. `getInstance` therefore already throws while those services are
// destroyed.
Main::~Main() = default;

Main& Main::getInstance()
{
    if (!instance)
        throw std::logic_error{"The application is not running"};
    return *instance;
}

Os Main::isOS()
{
    if (platform::isIOS())
        return Os::iOS;
    return platform::isAndroid() ? Os::Android : Os::Unknown;
}

void Main::setUpLifecycle()
{
    shori_ = std::make_unique<MainShori>(*this);
    shori_->_constract();
    auto& runtime = engine::runtime();
    listening_.push_back(runtime.onActivate.connect([this] { _onActivate(); }));
    listening_.push_back(runtime.onDeactivate.connect([this] { _onDeactivateHandler(); }));
    listening_.push_back(runtime.onExiting.connect([this] { _exitHandler(); }));
}

void Main::setUpAds()
{
    const auto& library = engine::runtime().library();
    adManager = std::make_unique<AdManager>(*this);
    adManager->useJishaZengamen();
    adManager->useJishaWall(library.picture("JishaHaikei"), library.picture("JishaCloseBtn"),
                            library.picture("JishaTitle"));
    adManager->useInterAdMC();

    auto& interstitial = *adManager->interAdMC;
    interstitial.setSceneChangeDispCnt(kChangesBetweenInterstitials);
    interstitial.setSceneChangeDispSec(kSecondsBetweenInterstitials);
    interstitial.setHouchiDispSec(kIdleSecondsBeforeInterstitial);
    // A new player is left in peace until the opening is over.
    interstitial.setAllTriggersOn(so.integer("op") == 1);

    ad_fotter = adManager->addFotter();
    // Both names share one slot, so whatever is done through one shows in the other.
    ad_rectan_450 = ad_rectan_600 = adManager->addRectangle(450);
    ad_feed1 = adManager->addInFeed(555, 105, "00172F", "AED7FF");
}

void Main::setUpScenes()
{
    sceneController = std::make_unique<SceneController>(*this, *adManager);
    sceneController->set_fps_ok_per(80);
    sceneController->set_fps_ok_sec(1);
    for (const auto& [id, factory] : screens_.scenes)
        sceneController->registScence(id, factory);
}

void Main::loadGame()
{
    savedata = std::make_unique<Savedata>(*pro, so, engine::runtime().ports.clock);
    savedata->_load();
    // `setUpAds` reads the stored state only at start-up; this turns the triggers on within the
    // session in which the tutorial ends.
    listening_.push_back(
        savedata->onTutorialFinished.connect([this] { adManager->interAdMC->setAllTriggersOn(true); }));
}

void Main::markFirstStart()
{
    if (so.integer("ini") != 0)
        return;
    for (const auto* key : {"op", "ed", "review"})
        so.set(key, 0.0);
    // Set last and flushed together with the keys above, so a start cut short before this runs the
    // step again.
    storeNow("ini", 1);
}

void Main::reportInstall()
{
    using Code = MyDB::PlatformCode;
    // Tried at every start for as long as the stored key is 0.
    if (so.integer(MyDB::kReportedKey) == 0)
        myDB._install(settings.publisherHost, appPrefix, so, platform::isIOS() ? Code::iOS : Code::Other);
}

void Main::_onActivate()
{
    // An activation that follows no suspension has nothing to restore.
    if (!chudanFlg)
        return;
    shori_->_active();
    _setting_fukki();
}

void Main::_onDeactivateHandler()
{
    shori_->_chudan();
}

void Main::_exitHandler()
{
    shori_->_exit();
}

void Main::_setting_btn()
{
    if (!screens_.settingsDialog)
        return;
    // The dialog is made at the first press and kept, so later presses show the same object again.
    // Without a factory the button does nothing.
    if (!setting_pop_)
        setting_pop_ = screens_.settingsDialog();
    addChild(setting_pop_);
    setting_pop_->visible = true;
    setting_pop_->setPosition({0, 0});
    setting_pop_->_start();
}

void Main::_setting_fukki()
{
    if (setting_pop_)
        setting_pop_->_fukki();
}

void Main::closeSetting()
{
    if (isSettingOpen())
        setting_pop_->close();
}

void Main::_jisha_btn()
{
    adManager->_start_jishaWall();
}

void Main::call_zengamen_ng()
{
    adManager->_adActiveAll();
}

void Main::call_zengamen_stop(int /*flag*/)
{
    adManager->_adActiveAll();
}

void Main::call_appJisha_stop(int /*flag*/)
{
    adManager->_adActiveAll();
}

void Main::setPushNg(int value)
{
    // The field and the store get the same reduced value, so a restart reads back what `pushNg`
    // answers now.
    pushNg_ = toSwitch(value);
    storeNow("pushNg", pushNg_);
}

void Main::storeNow(std::string_view key, std::int64_t value)
{
    so.set(key, static_cast<double>(value));
    // Flushes at once, so the value does not wait for a later save.
    so.flush();
}

}  // namespace velmora
