/*
 * Runs a dialog through four states, driven partly by calls and partly by the timeline. `show`
 * makes it Opening, frame 12 makes it Open, `playClosing` makes it Closing, and frame 18 makes it
 * Hidden and reports the end. A derived dialog has to call `playOpening` after `show`, because
 * `show` leaves the timeline stopped on frame 1.
 */
#include "game/hud/Dialog.h"

#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kOpenedFrame = 12;
constexpr int kClosedFrame = 18;
constexpr double kBackdropAlpha = 0.5;
constexpr double kBackdropSeconds = 0.3;

}  // namespace

Dialog::Dialog(std::string_view symbol) : Clip(symbol)
{
    hitArea = engine::kStageWithMargins;
    visible = false;
    stop();
    // Without the stop the timeline would run on to frame 18 and hide the dialog. The state is set
    // before `opened`, so an override already finds `isOpen` true.
    setFrameScript(kOpenedFrame, [this] {
        stop();
        state_ = State::Open;
        opened();
    });
    setFrameScript(kClosedFrame, [this] { hide(); });
}

void Dialog::useAd(AdSlot& slot, std::string_view placeholder, std::string_view frame, const std::vector<Place>& places)
{
    adSlot_ = &slot;
    adPlaceholder_ = &child(placeholder);
    adFrame_ = &child(frame);
    for (const auto& [path, withoutAd] : places) {
        auto& part = child(path);
        // The part's present position is taken as the one with an ad, so this must run before
        // anything moves the parts.
        movableParts_.push_back({&part, part.position(), withoutAd});
    }
}

void Dialog::show(std::function<void()> onClosed)
{
    state_ = State::Opening;
    onClosed_ = std::move(onClosed);
    gotoAndStop(1);
    setPosition({0, 0});
    visible = true;
    if (adSlot_)
        ad_standby();
}

void Dialog::ad_standby()
{
    adSlot_->_reload_sec_over();
    const bool hasAd = adManager().sinsaCheck();
    adFrame_->visible = hasAd;
    // Both positions are absolute, so repeated showings do not add up.
    for (const auto& [part, withAd, withoutAd] : movableParts_)
        part->setPosition(hasAd ? withAd : withoutAd);
}

void Dialog::fadeInBackdrop()
{
    backdropFade_.start(
        engine::Motion{child("_bg"), kBackdropSeconds}.between(engine::Property::Alpha, 0, kBackdropAlpha));
}

void Dialog::playOpening()
{
    gotoAndPlay("openFrame");
}

void Dialog::playClosing()
{
    // The state leaves Open before the animation starts, so further taps on a `closeOnTap` button
    // are ignored while the dialog closes.
    state_ = State::Closing;
    ad_stop();
    gotoAndPlay("closeFrame");
}

void Dialog::clickAndClose()
{
    playClick();
    playClosing();
}

void Dialog::hide()
{
    stop();
    visible = false;
    // Must come before `closed`: the callback may show the dialog again, and setting Hidden
    // afterwards would overwrite its new Opening state.
    state_ = State::Hidden;
    closed();
}

void Dialog::closeOnTap(DisplayObject& button)
{
    myClickManager().addEventListener(button, [this] {
        // Checked at the tap and not at registration, so a button can be registered before the
        // dialog has opened.
        if (isOpen())
            clickAndClose();
    });
}

void Dialog::ad_start()
{
    // Availability is asked again here, after `ad_standby` has laid out the dialog.
    if (adSlot_ && adManager().sinsaCheck())
        adSlot_->_start(*adPlaceholder_);
}

void Dialog::ad_stop()
{
    if (adSlot_)
        adSlot_->_stop();
}

void Dialog::closed()
{
    engine::callOnce(onClosed_);
}

}  // namespace velmora
