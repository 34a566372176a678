/*
 * Builds a list of galaxy rows, hands it to a scroller and turns taps on its items into a details
 * popup or a refusal. The constructor fits the layout to the display; _start then makes the rows
 * before the scroller that moves them. _remove drops the scroller and the listeners, while the
 * rows stay until _delete. The container holds the rows as children, and rows_ keeps only pointers
 * to them, in order of group number.
 */
#include "game/catalogue/ZukanScene.h"

#include "game/catalogue/GenreMC.h"
#include "game/hud/Header.h"
#include "game/hud/Stardust.h"
#include "game/planet/Shousai_pop.h"
#include "system/Services.h"

#include <array>

namespace velmora {
namespace {

// One entry makes one row, in order of group number: galaxies 1 to 3 are open, 4 and 5 are locked.
constexpr std::array kRowIsOpen{true, true, true, false, false};
constexpr double kGapBelowHeading = 50;

}  // namespace

ZukanScene::ZukanScene()
    : IFScene("ZukanScene"), header_(child<Header>("_header")), stardust_(child<Stardust>("_stardust")),
      container_(child<Clip>("_container")), shousai_pop_(child<Shousai_pop>("shousai_pop"))
{
    shousai_pop_._init(*this);
    fillDisplay();
    container_.setMask(&child("_masker"));
    header_.centreStars();
}

void ZukanScene::_start()
{
    header_.header_reload();
    buildRows();
    scroll_.emplace(container_, nullptr, DepthManager::Parts{child("_depth"), child("_bar"), child("touchArea")});
    scroll_->run();
    soundMaster().playBGM(SoundMaster::BGM_ZUKAN);

    header_.listen({});
    myClickManager().addEventListener(child("back_btn"), [] {
        playClick();
        sceneController().goBack();
    });
    startLoop();
}

void ZukanScene::play_loop()
{
    stardust_.play_loop();
    // scroll_ is empty before _start and after _remove.
    if (scroll_)
        scroll_->play_loop();
}

void ZukanScene::_remove()
{
    scroll_.reset();
    myClickManager().removeEventListenerAll(*this);
    stopLoop();
    adManager()._adStopAll();
}

void ZukanScene::_delete()
{
    stardust_._remove();
    // The exchange empties rows_, so no pointer is left to a row that removeChildren takes out,
    // and a later buildRows counts from 1 again.
    for (auto* row : std::exchange(rows_, {}))
        row->_remove();
    container_.removeChildren();
}

void ZukanScene::_fukki()
{
    header_.header_reload();
}

void ZukanScene::touchGenreMC(int groupNo, int planetNo)
{
    // The level is read from the saved game here, whereas the flag that itemTapped gets dates from
    // the row's last load. Group numbers start at 1, so group 1 is rows_[0], and at() throws for a
    // group without a row.
    if (savedata().getPlanetLv(groupNo, planetNo) < 1)
        return playRefusal();
    shousai_pop_._view(rows_.at(groupNo - 1)->item(planetNo), *savedata().getPlanetData(groupNo, planetNo));
}

// On a tall display the list grows at both ends.
void ZukanScene::fillDisplay()
{
    const double margin = Main::getInstance().verticalMargin();
    for (const auto* part : {"_frame", "_container", "_masker", "_depth", "_bar", "touchArea"})
        child(part).y -= margin;
    for (const auto* part : {"back_btn", "completeBox"})
        child(part).y += margin;
    // One margin is added for each end: with a margin of 40 these parts move up 40 and gain 80 in
    // height.
    for (const auto* part : {"_masker", "_depth", "touchArea"})
        child(part).setHeight(child(part).height() + 2 * margin);
    child<engine::Panel>("_frame").size.y += 2 * margin;
}

void ZukanScene::buildRows()
{
    const auto& heading = container_.child("_midashi");
    double top = heading.y + heading.height() / 2 + kGapBelowHeading;
    for (const bool isOpen : kRowIsOpen) {
        // The number comes from the rows made so far, so each row must be pushed before the next
        // pass.
        const int groupNo = static_cast<int>(rows_.size()) + 1;
        auto& row = container_.add<GenreMC>(
            groupNo, [this, groupNo](int planetNo, bool found) { itemTapped(groupNo, planetNo, found); });
        // A row is placed by its centre, while top is its upper edge: with top 100 and a height of
        // 200 its y is 200, and the next row starts at 300.
        row.y = top + row.height() / 2;
        top += row.height();
        row.setUnlock(isOpen);
        row._load();
        rows_.push_back(&row);
    }
}

void ZukanScene::itemTapped(int groupNo, int planetNo, bool found)
{
    // An item travels with the finger that drags the list, so such a drag ends as a click on it.
    if (scroll_->isDragging())
        return;
    if (found)
        touchGenreMC(groupNo, planetNo);
    else
        playRefusal();
}

}  // namespace velmora
