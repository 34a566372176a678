#pragma once

#include "system/SettingsDialog.h"

namespace engine {
class TextField;
}

namespace velmora {

// The settings: the switches for sound and notifications, the replay of the opening, and the ways to the review and
// privacy pages. `Main` keeps one for the whole run, above whichever scene opened it; a change of scene closes it.
class Setting_pop : public SettingsDialog {
public:
    Setting_pop();

    void _start() override;
    void _fukki() override { _reload(); }
    void close() override;
    bool startFlg() const override { return startFlg_; }

    // Asks for a review, or thanks the player for one.
    void _reload();
    void _stop();

private:
    void showSwitches();
    void switchSound();
    void switchNotifications();
    void replayOpening();

    engine::Clip& soundButton_;
    engine::Clip& pushRow_;
    engine::Clip& pushButton_;
    engine::DisplayObject& plainRow_;
    engine::DisplayObject& reviewButton_;
    engine::TextField& reviewText_;
    bool startFlg_ = false;
};

}  // namespace velmora
