/*
 * Directs the step and select buttons to the view that is showing. Which view that is gets asked
 * at each tap, so one set of listeners serves the overview and the galaxy alike. After a step the
 * select button is brought up to date.
 */
#include "game/main/Console.h"

#include "game/main/ViewSwitch.h"
#include "system/Services.h"

namespace velmora {

Console::Console(const engine::Container& consoleMC, const ViewSwitch& views) : consoleMC_(consoleMC), views_(views) {}

// Both functions are called without a test for emptiness, so both must be given.
void Console::listen(const std::function<bool()>& isBlocked, const std::function<void()>& onStep)
{
    myClickManager().addEventListener(consoleMC_.child("selectMC"), [this, isBlocked] {
        if (!isBlocked())
            _tap_selectMC();
    });
    // The two step buttons differ only in the method they call. Even a refused step runs onStep
    // and updates the select button; only the sound depends on the result.
    const auto listenToStep = [&](std::string_view button, bool (Console::*step)()) {
        myClickManager().addEventListener(consoleMC_.child(button), [this, isBlocked, onStep, step] {
            if (isBlocked())
                return;
            onStep();
            if ((this->*step)())
                soundMaster().playSE(SoundMaster::SE_CURSOR_MOVE);
            selectMC_reload();
        });
    };
    listenToStep("t_next_btn", &Console::_next_btn);
    listenToStep("t_prev_btn", &Console::_prev_btn);
}

void Console::selectMC_reload()
{
    // Layer 0 means that no galaxy is selected.
    consoleMC_.child("selectMC").visible = views_.inOverview() ? views_.overview().getSelectLayerNo() != 0
                                                               : views_.fukanLayer().viewingPlanet() != nullptr;
}

void Console::_tap_selectMC()
{
    if (views_.inOverview())
        views_.overview().toDiveTween();
    else
        views_.fukanLayer().gotoPlanet();
}

bool Console::_next_btn()
{
    if (views_.inOverview())
        return views_.overview().pushNextBtn();
    views_.fukanLayer().toNextPlanet();
    // A step between planets counts as done, so it sounds every time.
    return true;
}

bool Console::_prev_btn()
{
    if (views_.inOverview())
        return views_.overview().pushPrevBtn();
    views_.fukanLayer().toPrevPlanet();
    return true;
}

}  // namespace velmora
