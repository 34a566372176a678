/*
 * Makes the slots, keeps those that act together in one array, and switches between the overlays.
 * A `use` method makes an overlay and its `_start` method shows it; starting the promotion or the
 * wall also closes the other two and then pauses the slots. Web slots hold a reference back to the
 * manager and ask it whether an overlay is up before they show a page that has loaded.
 */
#include "system/ads/AdManager.h"

#include "system/Main.h"
#include "system/PublisherPages.h"
#include "system/ads/Ad.h"
#include "system/ads/Ad2.h"
#include "system/ads/Appjisha.h"
#include "system/ads/InterAdMC.h"
#include "system/ads/KoreaAD.h"
#include "system/ads/Zengamen.h"

namespace velmora {
namespace {

// Must not go below 30, or the constructor of `Ad2` throws and no web slot can be made.
constexpr int kReloadSeconds = 60;

}  // namespace

// Native slots keep a reference to this `KoreaAD`, so one that a caller still holds must not be
// used after the manager is gone.
AdManager::AdManager(Main& main) : main_(main), koreaAD_(std::make_unique<KoreaAD>(main))
{
    koreaAD_->admob_use_banner(main.settings.bannerUnit);
    koreaAD_->admob_use_rectangle(main.settings.rectangleUnit);
    koreaAD_->admob_build();
}

// Defined here because deleting the `KoreaAD` needs its full type, which the header only declares.
AdManager::~AdManager() = default;

template <class Slot>
std::shared_ptr<Slot> AdManager::listed(std::shared_ptr<Slot> slot)
{
    // Nothing takes a slot out again, so it lives and follows the joint calls as long as the
    // manager does.
    adArr_.push_back(slot);
    return slot;
}

std::shared_ptr<Ad> AdManager::addFotter()
{
    return listed(std::make_shared<Ad>(*koreaAD_, Ad::Kind::Banner));
}

std::shared_ptr<Ad> AdManager::addRectangle(int /*width*/)
{
    return listed(std::make_shared<Ad>(*koreaAD_, Ad::Kind::Rectangle));
}

std::shared_ptr<Ad2> AdManager::addInFeed(int all_width, int icon_width, const std::string& bgcolor,
                                          const std::string& textcolor)
{
    auto url = MyUtil::publisherAddress("/ad/feed.php", {{"app_id", std::to_string(Main::appID)},
                                                         {"icon_width", std::to_string(icon_width)},
                                                         {"all_width", std::to_string(all_width)},
                                                         {"bgcolor", bgcolor},
                                                         {"textcolor", textcolor},
                                                         {"v_no", std::string{Main::vNo}}});
    // The icon's width serves as the slot's height: the defaults give 420 by 100.
    return listed(makeWebSlot(std::move(url), all_width, icon_width));
}

// The height is worked out in whole numbers, multiplying first: a width of 200 gives 120, and 101
// gives 60.
std::shared_ptr<Ad2> AdManager::addNativeWide(int width, const std::string& bgcolor, const std::string& textcolor)
{
    auto url = MyUtil::publisherAddress("/ad/wide.php", {{"app_id", std::to_string(Main::appID)},
                                                         {"width", std::to_string(width)},
                                                         {"bgcolor", bgcolor},
                                                         {"textcolor", textcolor},
                                                         {"v_no", std::string{Main::vNo}}});
    // The wide page is drawn for 150 by 90.
    return listed(makeWebSlot(std::move(url), width, width * 90 / 150));
}

std::shared_ptr<Ad2> AdManager::addIcon(int width, const std::string& bgcolor)
{
    auto url = MyUtil::publisherAddress("/ad/icon.php", {{"app_id", std::to_string(Main::appID)},
                                                         {"width", std::to_string(width)},
                                                         {"bgcolor", bgcolor},
                                                         {"icon_no", "1"},
                                                         {"v_no", std::string{Main::vNo}}});
    // Left out of the array, so the caller holds the only reference and has to stop the icon
    // itself.
    return makeWebSlot(std::move(url), width, width);
}

std::shared_ptr<Ad2> AdManager::makeWebSlot(std::string url, int width, int height)
{
    return std::make_shared<Ad2>(main_, *this, std::move(url), kReloadSeconds, width, height);
}

void AdManager::_adChudanAll()
{
    // Native slots inherit an empty `_chudan`, so this loop pauses just the web slots; the native
    // ads are paused by the call after it. Resuming works the same way.
    for (const auto& slot : adArr_)
        slot->_chudan();
    koreaAD_->ad_chudan_all();
}

void AdManager::_adActiveAll()
{
    for (const auto& slot : adArr_)
        slot->_onActive();
    koreaAD_->ad_active_all();
}

void AdManager::_adStopAll()
{
    // Unlike the pause, `_stop` does reach `KoreaAD` from each listed native slot.
    for (const auto& slot : adArr_)
        slot->_stop();
    koreaAD_->ad_stop_all();
}

void AdManager::useJishaZengamen(double haikei_alpha)
{
    jishaZengamen_ = engine::make<Zengamen>(main_);
    jishaZengamen_->set_alpha(haikei_alpha);
}

// Closing another overlay resumes the slots, so every start pauses them last.
void AdManager::_start_jishaZengamen()
{
    if (!jishaZengamen_)
        return;
    ++zengamenCnt;
    jishaZengamen_->_start();
    _stop_interAdMC();
    _stop_jishaWall();
    // `Ad2::_onActive` shows a loaded page without asking `isOverlayShown`, so a pause made before
    // the two stops could be undone by them.
    _adChudanAll();
}

void AdManager::_stop_jishaZengamen()
{
    if (_is_disp_jishaZengamen())
        jishaZengamen_->call_zengamen_stop(0);
}

bool AdManager::_is_disp_jishaZengamen() const
{
    return jishaZengamen_ && jishaZengamen_->isShown();
}

void AdManager::useJishaWall(const engine::Picture& haikei, const engine::Picture& closeButton,
                             const engine::Picture& title)
{
    jishaWall_ = engine::make<Appjisha>(main_, haikei, closeButton, title);
}

void AdManager::_start_jishaWall()
{
    if (!jishaWall_)
        return;
    jishaWall_->_start();
    _stop_interAdMC();
    _stop_jishaZengamen();
    _adChudanAll();
}

void AdManager::_stop_jishaWall()
{
    // `call_stop` reports to `Main` even when the wall is off the stage, so it is called only
    // while the wall shows.
    if (_is_disp_jishaWall())
        jishaWall_->call_stop(0);
}

bool AdManager::_is_disp_jishaWall() const
{
    return jishaWall_ && jishaWall_->isShown();
}

void AdManager::useInterAdMC()
{
    interAdMC = engine::make<InterAdMC>(main_, *this);
    // Joins the stage at once, whereas the wall adds itself each time it starts.
    main_.addChild(interAdMC);
}

bool AdManager::_start_interAdMC()
{
    if (interAdMC)
        interAdMC->_start();
    // Tells whether an interstitial was made, not whether one came up. Closing the other overlays
    // and pausing the slots is not done here.
    return interAdMC != nullptr;
}

void AdManager::_stop_interAdMC()
{
    if (interAdMC)
        interAdMC->_stop();
}

bool AdManager::_is_disp_interAdMC() const
{
    return interAdMC && interAdMC->dispFlg();
}

}  // namespace velmora
