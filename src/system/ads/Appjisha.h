#pragma once

#include "engine/Clip.h"
#include "engine/Picture.h"
#include "system/ads/HostedPage.h"

namespace velmora {

class Main;

// The wall with the page of the publisher's other apps. The page loads at the first opening and is kept for the run;
// until it is there the wall shows its loading animation. It reports to `Main` when it has closed.
class Appjisha : public engine::Clip {
public:
    Appjisha(Main& main, const engine::Picture& haikei, const engine::Picture& closeButton,
             const engine::Picture& title);

    void _start();
    void call_stop(int flag);
    bool isShown() const { return parent() != nullptr; }

private:
    void fitDisplay();
    void _complete();
    // The wall stays open, and the next opening loads again.
    void _error() { loading_.visible = true; }
    void _close_btn() { call_stop(0); }

    Main& main_;
    engine::Clip& loading_;
    HostedPage adZengamen_;
    engine::Connection closing_;
};

}  // namespace velmora
