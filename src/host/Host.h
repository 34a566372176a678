#pragma once

#include <functional>
#include <memory>
#include <string>

// The real world put together: a window, a speaker, the player's save, the network and the frame loop.
namespace host {

// Puts an application on the stage. What it returns is destroyed before the runtime.
using Launcher = std::function<std::shared_ptr<void>()>;

// Runs it until it ends, and gives the exit status. `name` is the window's title and the save's folder. Whatever stops
// it is told in one line on standard error.
int run(const std::string& name, const Launcher& launch);

}  // namespace host
