#pragma once

#include "system/ads/AdSlot.h"

#include <string>

namespace velmora {

class AdManager;
class Main;

// The slot of an ad page from the publisher's web host, shown in a web view over a dialog's placeholder.
class Ad2 : public AdSlot {
public:
    Ad2(Main& /*main*/, AdManager& /*adManager*/, std::string url, int /*reload_sec*/, int width, int height)
        : adUrl(std::move(url)), url_width(width), url_height(height)
    {
    }

    void _start() override { started_ = true; }
    void _start(const engine::DisplayObject& /*placeholder*/) override { _start(); }
    void _start_no_reload(const engine::DisplayObject& placeholder) override { _start(placeholder); }
    void _stop() override { started_ = false; }

    bool is_start() const override { return started_ && is_conmplete(); }
    bool is_conmplete() const override { return false; }

    const std::string adUrl;
    const int url_width;
    const int url_height;

private:
    bool started_ = false;
};

}  // namespace velmora
