#pragma once

#include "common/TextReplace.h"
#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

class PlanetData;

// The level-up button and the menu that grows out of it: the price of the next level, and what the planet yields before
// and after. Buying is the screen's business.
class LevelUpMenu {
public:
    LevelUpMenu(engine::Clip& upgrade_btn, engine::Clip& menu_box);

    engine::Clip& openButton() const { return upgrade_btn_; }
    engine::Clip& buyButton() const { return buy_btn_; }
    engine::Clip& closeButton() const { return menu_box_.child<engine::Clip>("close_btn"); }

    // Closes the menu at once, and offers it again if the planet can be levelled up.
    void reset(const PlanetData& planet);
    void play_loop(const PlanetData& planet);
    void open_upgrade_btn(const PlanetData& planet);
    void upgrade_cancel();

private:
    // The rate and the capacity at one level.
    class Column {
    public:
        Column(engine::Clip& table, const std::string& side, std::string_view key);
        // Dashes for a level that does not exist.
        void show(const PlanetData& planet, int level);

    private:
        engine::TextField& rate_;
        engine::TextField& capacity_;
        engine::DisplayObject& rateStar_;
        engine::DisplayObject& capacityStar_;
        const TextReplace capacityRp_;
        std::string_view key_;
    };

    void menu_box_reload(const PlanetData& planet);
    engine::Motion moveTo(engine::Point place, double scale, double alpha, engine::Ease ease) const;

    engine::Clip& upgrade_btn_;
    engine::Clip& menu_box_;
    engine::Clip& buy_btn_;
    const TextReplace moneyCostRp_;
    Column before_;
    Column after_;
    engine::Tween upgrade_menuTw_;
    bool isOpen_ = false;
};

}  // namespace velmora
