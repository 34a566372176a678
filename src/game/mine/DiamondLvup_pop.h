#pragma once

#include "common/TextReplace.h"
#include "game/hud/Dialog.h"

namespace velmora {

// Celebrates a new mine level. A short animation leads in; then the box opens with the time that a crystal now skips,
// and with a rectangle ad.
class DiamondLvup_pop : public Dialog {
public:
    DiamondLvup_pop();

    void _start(std::function<void()> closeFunc = {});
    void _remove();

private:
    void lvupMC_end();
    void closed() override;

    Clip& lvupMC_;
    TextReplace time_;
};

}  // namespace velmora
