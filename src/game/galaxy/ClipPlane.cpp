/*
 * Copies a clip's place, scale and turn onto a plane with y and rotation negated, so a clip at y
 * 30 turned by 10 stands at y -30 turned by -10.
 */
#include "game/galaxy/ClipPlane.h"

#include <stdexcept>

namespace velmora {

ClipPlane::ClipPlane(engine::DisplayObject& clip, Kind kind)
    : ClipPlane(std::make_shared<engine::ClipMaterial>(clip, kind))
{
    if (size.x == 0)
        throw std::logic_error{"画像がないよ！"};
    name = clip.name;
    setPosition({clip.x, -clip.y, 0});
    scaleX = clip.scaleX;
    scaleY = clip.scaleY;
    rotationZ = -clip.rotation;
}

ClipPlane::ClipPlane(const std::shared_ptr<engine::ClipMaterial>& shared)
    : Plane(shared, shared->size()), clipMaterial_(*shared)
{
}

}  // namespace velmora
