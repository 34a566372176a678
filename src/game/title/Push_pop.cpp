/*
 * Runs one tween both ways: `_start` grows the body, a tap shrinks it, and the end of the
 * shrinking hides the notice and reports back. `_remove` cuts this short.
 */
#include "game/title/Push_pop.h"

#include "system/Services.h"

namespace velmora {
namespace {

using engine::Motion;
using engine::Property;

constexpr double kSmallestScale = 0.1;
constexpr double kScalingSeconds = 0.3;
constexpr double kParkedX = 3000;

}  // namespace

Push_pop::Push_pop() : Clip("Push_pop"), body_(child("_in")), okButton_(child("_in.ok_btn"))
{
    visible = false;
}

void Push_pop::_start(std::function<void()> closeFunc)
{
    setPosition({0, 0});
    visible = true;
    closeFunc_ = std::move(closeFunc);
    myClickManager().addEventListener(okButton_, [this] { confirm(); });
    scaling_.start(Motion{body_, kScalingSeconds}.between(Property::Scale, kSmallestScale, 1));
}

void Push_pop::_remove()
{
    myClickManager().removeEventListener(okButton_);
    // Dropped uncalled: a notice removed early reports nothing.
    closeFunc_ = nullptr;
    scaling_.stop();
}

void Push_pop::confirm()
{
    // An early tap is dropped but the listener stays, for a later one.
    if (scaling_.isPlaying())
        return;
    myClickManager().removeEventListener(okButton_);
    playClick();
    scaling_.start(Motion{body_, kScalingSeconds}.to(Property::Scale, kSmallestScale), [this] { closed(); });
}

void Push_pop::closed()
{
    visible = false;
    // `_start` brings it back to 0.
    x = kParkedX;
    engine::callOnce(closeFunc_);
}

}  // namespace velmora
