#pragma once

#include "system/IFScene.h"

namespace velmora {

class Push_pop;

// The first screen of every run. It waits for the publisher's promotion and, on iOS, for the notice about
// notifications, then plays the title animation and enters the main scene by itself.
class TitleScene : public IFScene {
public:
    TitleScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;

    void auto_start();
    void close_push_pop();
    // Registered for no button: the title never waits for a tap.
    void _start_btn();

private:
    engine::Clip& titleMC_;
    engine::Clip& jishaHaikeiMC_;
    Push_pop& push_pop_;
    bool willPushDialogFlg_ = false;  // the notice is due and has yet to open
};

}  // namespace velmora
