/*
 * Shows a question with two buttons and records that it has been answered, whichever button was
 * tapped. The buttons listen from _start() until the first answer, and play_loop() hides the
 * dialog once its timeline rests on the last frame.
 */
#include "game/main/Review_pop.h"

#include "system/PublisherPages.h"
#include "system/Services.h"

namespace velmora {

Review_pop::Review_pop() : Dialog("Review_pop")
{
    setFrameScript(totalFrames(), [this] { stop(); });
}

void Review_pop::_start()
{
    // A second start would register both buttons twice.
    if (isStarted())
        return;
    myClickManager().addEventListener(child("_dialog.review_btn"), [this] { answer(true); });
    myClickManager().addEventListener(child("_dialog.deny_btn"), [this] { answer(false); });
    show();
    play();
}

void Review_pop::play_loop()
{
    if (isStarted() && isOnLastFrame())
        _stop();
}

void Review_pop::answer(bool writesReview)
{
    // Goes first, so that a further tap during the closing animation cannot answer again.
    myClickManager().removeEventListenerAll(*this);
    clickAndClose();
    if (writesReview)
        MyUtil::_review();
    savedata().yudoEnd();
    savedata()._save("review_yudo");
}

void Review_pop::_remove()
{
    myClickManager().removeEventListenerAll(*this);
    stop();
}

}  // namespace velmora
