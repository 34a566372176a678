/*
 * Opens the dialog at once; a start while it is already started returns before show(), so its
 * endFunc is dropped.
 */
#include "game/mine/Diamond_pop.h"

#include "system/Services.h"

namespace velmora {

void Diamond_pop::_start(std::function<void()> endFunc)
{
    if (isStarted())
        return;
    show(std::move(endFunc));
    closeOnTap(child("_dialog.ok_btn"));
    fadeInBackdrop();
    playOpening();
}

void Diamond_pop::_remove()
{
    stop();
    myClickManager().removeEventListenerAll(*this);
}

}  // namespace velmora
