/*
 * Switches the box between a countdown and a full notice by pairing a text with a frame.
 */
#include "game/galaxy/flat/CreatedBox.h"

#include "engine/TextField.h"

namespace velmora {
namespace {

constexpr int kFillingFrame = 1;
constexpr int kFullFrame = 2;

// Only zero or less becomes two digits: 1, 5 and 0 come out as "1", "5" and "00".
std::string timePart(int number)
{
    return number > 0 ? std::to_string(number) : "00";
}

}  // namespace

CreatedBox::CreatedBox()
    : Clip("CreatedBox"), time_txt(child<engine::TextField>("time_txt")),
      value_txt(child<engine::TextField>("value_txt")), timeLeft_(time_txt)
{
}

void CreatedBox::writeTimeText(int hours, int minutes, int seconds)
{
    gotoAndStop(kFillingFrame);
    timeLeft_.replace({{"AA", timePart(hours)}, {"BB", timePart(minutes)}, {"CC", timePart(seconds)}});
}

void CreatedBox::toFull()
{
    time_txt.setText("가득 찼습니다.");
    gotoAndStop(kFullFrame);
}

}  // namespace velmora
