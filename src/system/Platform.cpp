/*
 * Tells platforms apart by text in the device information and fits the stage to the screen's
 * proportions.
 */
#include "system/Platform.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace velmora::platform {
namespace {

const engine::DeviceInfo& device()
{
    return engine::runtime().ports.device.info();
}

}  // namespace

bool isIOS()
{
    return device().manufacturer.find("iOS") != std::string::npos;
}

bool isAndroid()
{
    return device().manufacturer.find("Android") != std::string::npos;
}

bool isWindows()
{
    return device().os.find("Windows") != std::string::npos;
}

DisplaySize displaySize(int maxHeight)
{
    const int width = device().screenWidth;
    const int height = device().screenHeight;
    // Width and height are divisors below, so 0 must not get through.
    if (isWindows() || width <= 0 || height <= 0)
        return {engine::kStageWidth, engine::kStageHeight};
    // On a stage of 600 by 900, a 1000 by 2000 screen would give max(600, 450) and 1200, the
    // latter cut to maxHeight, which must not be below the stage height.
    return {std::max(engine::kStageWidth, width * engine::kStageHeight / height),
            std::clamp(height * engine::kStageWidth / width, engine::kStageHeight, maxHeight)};
}

}  // namespace velmora::platform
