#include "game/main/Console.h"

#include "game/main/ViewSwitch.h"
#include "system/Services.h"

namespace velmora {

Console::Console(const engine::Container& consoleMC, const ViewSwitch& views) : consoleMC_(consoleMC), views_(views) {}

void Console::listen(const std::function<bool()>& isBlocked, const std::function<void()>& onStep)
{
    myClickManager().addEventListener(consoleMC_.child("selectMC"), [this, isBlocked] {
        if (!isBlocked())
            enterSelection();
    });
    const auto listenToStep = [&](std::string_view button, Direction direction) {
        myClickManager().addEventListener(consoleMC_.child(button), [this, isBlocked, onStep, direction] {
            if (isBlocked())
                return;
            onStep();
            step(direction);
        });
    };
    listenToStep("t_next_btn", Direction::Next);
    listenToStep("t_prev_btn", Direction::Previous);
}

void Console::selectMC_reload()
{
    consoleMC_.child("selectMC").visible = views_.inOverview() ? views_.overview().getSelectLayerNo() != 0
                                                               : views_.fukanLayer().viewingPlanet() != nullptr;
}

void Console::enterSelection()
{
    if (views_.inOverview())
        views_.overview().toDiveTween();
    else
        views_.fukanLayer().gotoPlanet();
}

void Console::step(Direction direction)
{
    const bool next = direction == Direction::Next;
    bool moved = true;
    if (views_.inOverview())
        moved = next ? views_.overview().pushNextBtn() : views_.overview().pushPrevBtn();
    else if (next)
        views_.fukanLayer().toNextPlanet();
    else
        views_.fukanLayer().toPrevPlanet();

    if (moved)
        soundMaster().playSE(SoundMaster::SE_CURSOR_MOVE);
    selectMC_reload();
}

}  // namespace velmora
