#include "system/ads/Ad.h"

#include "system/ads/KoreaAD.h"

namespace velmora {

void Ad::_start()
{
    if (dotti_ == Kind::Banner)
        koreaAD_.start_banner();
}

void Ad::_start(const engine::DisplayObject& placeholder)
{
    if (dotti_ == Kind::Banner)
        koreaAD_.start_banner();
    else
        koreaAD_.start_rectangle(placeholder);
}

void Ad::_start_inter(const engine::DisplayObject& placeholder)
{
    koreaAD_.start_rectangle_inter(placeholder);
}

void Ad::_stop()
{
    if (dotti_ == Kind::Banner)
        koreaAD_.stop_banner();
    else
        koreaAD_.stop_rectangle();
}

bool Ad::is_start() const
{
    return dotti_ == Kind::Banner ? koreaAD_.banner_start_flg() : koreaAD_.rectan_start_flg();
}

}  // namespace velmora
