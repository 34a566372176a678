#pragma once

#include "engine/Clip.h"

namespace velmora {

// What `Main` needs of the settings dialog, which it owns although the dialog itself belongs with the screens.
class SettingsDialog : public engine::Clip {
public:
    using Clip::Clip;

    // Opens it. `Main` has already shown it at (0, 0), on top.
    virtual void _start() = 0;
    // The application has come back from the background.
    virtual void _fukki() = 0;
    // Hides it, without a sound, and drops its touches.
    virtual void close() = 0;
    // True from `_start` until it is closed.
    virtual bool startFlg() const = 0;
};

}  // namespace velmora
