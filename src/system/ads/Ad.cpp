/*
 * Passes each slot call on to the shared `KoreaAD`, picking its banner or rectangle functions by
 * the slot's kind. A slot keeps no running state, so slots of one kind give the same `is_start`.
 */
#include "system/ads/Ad.h"

#include "system/ads/KoreaAD.h"

namespace velmora {

void Ad::_start()
{
    if (dotti_ == Kind::Banner)
        koreaAD_.admob_start_banner();
}

void Ad::_start(const engine::DisplayObject& placeholder)
{
    if (dotti_ == Kind::Banner)
        koreaAD_.admob_start_banner();
    else
        koreaAD_.admob_start_rectangle(placeholder);
}

void Ad::_start_inter(const engine::DisplayObject& placeholder)
{
    // The kind is not checked, so this works the rectangle even from a banner slot.
    koreaAD_.admob_start_rectangle_inter(placeholder);
}

void Ad::_stop()
{
    if (dotti_ == Kind::Banner)
        koreaAD_.admob_stop_banner();
    else
        koreaAD_.admob_stop_rectangle();
}

bool Ad::is_start() const
{
    return dotti_ == Kind::Banner ? koreaAD_.admob_banner_start_flg() : koreaAD_.admob_rectan_start_flg();
}

}  // namespace velmora
