/*
 * Tracks an object's life through a `shared_ptr` made on first use, whose empty deleter leaves
 * destruction to the real owner.
 */
#include "engine/Animatable.h"

namespace engine {

std::weak_ptr<Animatable> Animatable::watch()
{
    if (!self_)
        self_ = {this, [](Animatable*) {}};
    return self_;
}

}  // namespace engine
