#pragma once

#include "game/mine/Crevice.h"
#include "game/mine/JewelFloor.h"
#include "game/mine/MineLevelBox.h"
#include "game/mine/MinerTalk.h"
#include "game/mine/Miners.h"
#include "system/IFScene.h"

namespace velmora {

class Breadcrumbs;
class Diamond_pop;
class DiamondLvup_pop;
class Header;
class Stardust;

// The mine, where taps become jewels and jewels become crystals. Every jewel is also a point of experience, and the
// mine's level sets how much construction time a crystal skips. An ordinary tap does not save.
class ArtifactScene : public IFScene {
public:
    ArtifactScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override { save("artifact_delete"); }
    void _chudan() override { save("artifact_chudan"); }
    void _active() override { _reloadAll(); }

private:
    void keepToDisplayEdges();
    void listen();
    void _reloadAll();
    void save(std::string_view calleeName) const;

    void _tapArea(engine::Point finger);
    void popCrystal();
    void _jewel_swipe();

    void close_lvup_pop() {}
    void _help_btn();
    void openHelp();
    void tutorialEnd();

    Header& header_;
    Breadcrumbs& breadcrumbs_;
    Stardust& stardust_;
    DiamondLvup_pop& lvup_pop_;
    Diamond_pop* tutorial_pop_ = nullptr;
    Crevice crevice_;
    Miners miners_;
    MinerTalk talk_;
    JewelFloor floor_;
    MineLevelBox levelBox_;
};

}  // namespace velmora
