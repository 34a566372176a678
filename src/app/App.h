#pragma once

#include "system/Screens.h"
#include "system/Settings.h"

namespace engine {
class Library;
}

namespace velmora {

class Main;

// The settings that this build was configured with.
Settings buildSettings();
// The game's scenes and its settings dialog.
Screens gameScreens();
// Tells the library which symbols have a class of their own.
void bindSymbols(engine::Library& library);

// The game, running on the current `engine::Runtime`. Destroying it and then the runtime frees everything, so one
// process can run game after game.
class App {
public:
    explicit App(Settings settings, Screens screens = gameScreens());
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    Main& main() const { return *main_; }

private:
    std::shared_ptr<Main> main_;
};

}  // namespace velmora
