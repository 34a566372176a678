#pragma once

#include <memory>

// Ownership of the handles that C libraries give out: `Owned<SDL_Surface, SDL_FreeSurface>`.
namespace host {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace host
