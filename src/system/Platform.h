#pragma once

#include <climits>

// What kind of device the game runs on, and how much of the stage's surroundings its screen shows.
namespace velmora::platform {

bool isIOS();
bool isAndroid();
// The desktop host for testing, which draws placeholders in place of the native ads.
bool isWindows();

struct DisplaySize {
    int width;
    int height;
};

// The screen in stage units: the stage, widened or heightened to the screen's shape.
DisplaySize displaySize(int maxHeight = INT_MAX);

}  // namespace velmora::platform
