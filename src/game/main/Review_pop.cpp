#include "game/main/Review_pop.h"

#include "system/PublisherPages.h"
#include "system/Services.h"

namespace velmora {

void Review_pop::_start()
{
    if (isStarted())
        return;
    myClickManager().addEventListener(child("_dialog.review_btn"), [this] { answer(true); });
    myClickManager().addEventListener(child("_dialog.deny_btn"), [this] { answer(false); });
    show();
    play();
}

void Review_pop::answer(bool writesReview)
{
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
