/*
 * Shows one group's row of four planets and reports taps on them. The constructor binds each
 * planet's button, mark and picture into items_, which the other methods share. Found states and
 * pictures come from the save data in _load, while setUnlock decides whether the buttons listen.
 */
#include "game/catalogue/GenreMC.h"

#include "engine/TextField.h"
#include "system/Services.h"

namespace velmora {
namespace {

using engine::ColorTransform;

constexpr int kItems = 4;
constexpr double kLockedLight = -1;
constexpr double kUnfoundLight = -0.7;

}  // namespace

GenreMC::GenreMC(int groupNo, std::function<void(int, bool)> onTap)
    : Clip("GenreMC"), groupNo_(groupNo), onTap_(std::move(onTap))
{
    // A row beyond the last galaxy keeps its laid-out name.
    if (groupNo <= Pro::GROUP_NUM)
        child<engine::TextField>("name_txt").setText(Pro::getCategolyName(groupNo));
    for (int planetNo = 1; planetNo <= kItems; ++planetNo) {
        auto& button = child<Clip>("item" + std::to_string(planetNo));
        auto& hatena = child("hatena" + std::to_string(planetNo));
        // Lets taps pass through the mark to the button.
        hatena.touchable = false;
        // The laid-out content gives way to one centred bitmap, which _load fills.
        button.removeChildren();
        items_.push_back({planetNo, button, hatena, button.add<engine::Bitmap>(nullptr, engine::Box::kCentre)});
    }
}

void GenreMC::setUnlock(bool unlocked)
{
    // The listeners keep references into items_, so it must not grow after the constructor. They
    // read the found state at the tap, so a later _load counts.
    for (auto& item : items_) {
        if (unlocked)
            myClickManager().addEventListener(item.button, [this, &item] { onTap_(item.planetNo, item.found); });
        else
            myClickManager().removeEventListener(item.button);
        item.button.color = ColorTransform::lightness(unlocked ? 0 : kLockedLight);
    }
    child("notfoundMC").visible = !unlocked;
}

void GenreMC::_load()
{
    for (auto& item : items_) {
        const int level = savedata().getPlanetLv(groupNo_, item.planetNo);
        item.found = level >= 1;
        item.hatena.visible = !item.found;
        // A planet not yet found shows its level 1 picture, darkened.
        item.bitmap.picture = bitmapDataMaster().getPlanet(groupNo_, item.planetNo, item.found ? level : 1);
        item.bitmap.color = ColorTransform::lightness(item.found ? 0 : kUnfoundLight);
    }
}

void GenreMC::_remove()
{
    // The listeners refer to this row, so they are withdrawn when it goes.
    for (const auto& item : items_)
        myClickManager().removeEventListener(item.button);
}

}  // namespace velmora
