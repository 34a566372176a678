#pragma once

#include "common/scroll/MyScroll.h"
#include "system/IFScene.h"

namespace velmora {

class GenreMC;
class Header;
class Shousai_pop;
class Stardust;

// The planet catalogue: a scrolled list with a row for each galaxy, in which a tap on a found planet opens its details.
// It is registered with the scene controller, but no screen leads here.
class ZukanScene : public IFScene {
public:
    ZukanScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _fukki() override;

    // Opens the planet's details out of its item, or refuses if it has not been found.
    void touchGenreMC(int groupNo, int planetNo);

private:
    void fillDisplay();
    void buildRows();
    void itemTapped(int groupNo, int planetNo, bool found);

    Header& header_;
    Stardust& stardust_;
    Clip& container_;
    Shousai_pop& shousai_pop_;
    std::vector<GenreMC*> rows_;
    std::optional<MyScroll> scroll_;
};

}  // namespace velmora
