#pragma once

#include "engine/Ports.h"

namespace velmora {

// The wrapper of the native ad extension. Every operation answers with the native side's text, or with the message of
// what went wrong, a missing extension included; none throws.
class AdXANE {
public:
    static constexpr std::string_view kIdentifier = "ane.tamberlo.adx.AdXANE";

    struct Unit {
        std::string id;
        bool used = false;
    };
    struct Setup {
        Unit banner;
        Unit rectangle;
        Unit interstitial;
        std::string bannerDotti = "bottom";  // any other text means the top edge
        int stageWidth = engine::kStageWidth;
        int stageHeight = engine::kStageHeight;
    };

    AdXANE();

    std::string init(const Setup& setup) { return initialise("init", setup, false); }
    std::string init_debug(const Setup& setup) { return initialise("init_debug", setup, true); }
    std::string onChudan() { return call("onChudan", "onStop", {"dummy"}); }
    std::string onActive() { return call("onActive", "onStart", {"dummy"}); }
    std::string startBanner() { return call("startBanner", "startBanner", {"dummy"}); }
    std::string stopBanner() { return call("stopBanner", "stopBanner", {}); }
    // The top left corner and the width, in stage units.
    std::string startRectan(double x, double y, double width)
    {
        return call("startRectan", "startRectan", {x, y, width});
    }
    std::string stopRectan() { return call("stopRectan", "stopRectan", {}); }

private:
    std::string initialise(std::string_view operation, const Setup& setup, bool debug);
    std::string call(std::string_view operation, std::string_view function,
                     const std::vector<engine::Extension::Argument>& arguments);

    std::shared_ptr<engine::Extension> context_;
};

}  // namespace velmora
