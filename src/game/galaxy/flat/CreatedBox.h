#pragma once

#include "common/TextReplace.h"
#include "engine/Clip.h"

namespace velmora {

// An info box of the flat view: the stars in a planet's storage, and the time until it is full.
class CreatedBox : public engine::Clip {
public:
    CreatedBox();

    engine::TextField& time_txt;
    engine::TextField& value_txt;

    void writeTimeText(int hours, int minutes, int seconds);
    void toFull();

private:
    TextReplace timeLeft_;
};

}  // namespace velmora
