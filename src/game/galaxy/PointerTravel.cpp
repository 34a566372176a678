#include "game/galaxy/PointerTravel.h"

#include <utility>

namespace velmora {

void PointerTravel::record(const engine::PointerEvent& event)
{
    using enum engine::Pointer;
    if (event.kind == Press) {
        down_ = true;
        setFirstTouch(event.position);
        // What an earlier touch left waiting would now count from the wrong point.
        latest_.reset();
    } else if (event.kind == Release || event.kind == RollOut) {
        down_ = false;
    } else if (event.kind == Move && down_) {
        latest_ = event.position;
    }
}

std::optional<engine::Point> PointerTravel::take()
{
    const auto latest = std::exchange(latest_, std::nullopt);
    if (!latest)
        return std::nullopt;
    return *latest - std::exchange(taken_, *latest);
}

}  // namespace velmora
