/*
 * Makes the four shapes hidden and parked left of the stage; the place and show methods then move
 * them in and reveal them. Banner calls go through `banner_`, which points to the shape of the
 * edge chosen last, and a frame handler keeps what shows in front.
 */
#include "system/ads/AdPlaceholders.h"

#include "engine/Runtime.h"
#include "engine/Shape.h"

namespace velmora {
namespace {

constexpr auto kAdColor = engine::Color::rgb(0xCCFF00);
constexpr auto kInterstitialColor = engine::Color::rgb(0xA0522D);
constexpr engine::Point kBannerSize{engine::kStageWidth, 100};
constexpr engine::Point kRectangleSize{600, 500};
constexpr double kParkedX = -3000;

engine::DisplayObject& addParked(engine::Container& root, std::string name, engine::Point size, engine::Color color)
{
    auto& shape = root.add<engine::Shape>();
    shape.fill(engine::rectOutline({0, 0, size.x, size.y}), color);
    shape.name = std::move(name);
    shape.x = kParkedX;
    shape.visible = false;
    return shape;
}

}  // namespace

// The shapes belong to `root` and are held by reference, so `root` must outlive this object.
AdPlaceholders::AdPlaceholders(engine::Container& root, std::function<void()> onInterstitialTap)
    : topBanner_(addParked(root, "topBannerPlaceholder", kBannerSize, kAdColor)),
      bottomBanner_(addParked(root, "bottomBannerPlaceholder", kBannerSize, kAdColor)),
      rectangle_(addParked(root, "rectanglePlaceholder", kRectangleSize, kAdColor)),
      interstitial_(
          addParked(root, "interstitialPlaceholder", {engine::kStageWidth, engine::kStageHeight}, kInterstitialColor))
{
    tapping_ = interstitial_.on(engine::Pointer::Release, [this, onTap = std::move(onInterstitialTap)](const auto&) {
        onTap();
        interstitial_.visible = false;
    });
    raising_ = engine::runtime().onFrame.connect([this] { keepOnTop(); });
}

void AdPlaceholders::placeBanner(bool atBottom)
{
    // Call this before `showBanner`: until then the shape is still parked at -3000 and would show
    // off the stage.
    banner_ = atBottom ? &bottomBanner_ : &topBanner_;
    banner_->setPosition({0, atBottom ? engine::kStageHeight - kBannerSize.y : 0});
}

void AdPlaceholders::showBanner()
{
    banner_->visible = true;
    banner_->bringToFront();
}

void AdPlaceholders::showRectangle(double x, double y, double width)
{
    rectangle_.setPosition({x, y});
    // The shape is drawn 600 by 500, so a width of 450 gives a scale of 0.75 and a height of 375.
    rectangle_.setScale(width / kRectangleSize.x);
    rectangle_.visible = true;
    rectangle_.bringToFront();
}

void AdPlaceholders::keepOnTop()
{
    // Repeated each frame because objects added later would cover the shapes. The rectangle is
    // raised last and so lies above the banner.
    for (auto* placeholder : {banner_, &rectangle_}) {
        if (placeholder->visible)
            placeholder->bringToFront();
    }
}

}  // namespace velmora
