#pragma once

#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

class AdSlot;

// What the game's dialogs do alike. The timeline opens from "openFrame" to frame 12 and closes from "closeFrame" to
// frame 18; an ad shows over its placeholder in between; the opener's callback is called once at the end. While it
// shows, a dialog takes every touch that its controls do not.
//
//     void Foo_pop::_start(std::function<void()> onClosed)
//     {
//         show(std::move(onClosed));
//         closeOnTap(child("_dialog.ok_btn"));
//         playOpening();
//     }
class Dialog : public engine::Clip {
public:
    // From `show` until it has closed.
    bool isStarted() const { return state_ != State::Hidden; }
    // From the end of the opening animation to the beginning of the closing one.
    bool isOpen() const { return state_ == State::Open; }

protected:
    // A part of the dialog, and where it stands when there is no ad frame to make room for.
    struct Place {
        std::string_view path;
        engine::Point withoutAd;
    };

    explicit Dialog(std::string_view symbol);

    // For the constructor of a dialog with an ad; the paths are those of the placeholder and of the frame around it.
    void useAd(AdSlot& slot, std::string_view placeholder, std::string_view frame,
               const std::vector<Place>& places = {});

    // Shows the dialog at the origin, readies its ad and lays it out. The box stays unseen until `playOpening`.
    void show(std::function<void()> onClosed = {});
    // Darkens what lies beneath with the child `_bg`.
    void fadeInBackdrop();
    void playOpening();
    // Hides the ad and plays the closing animation.
    void playClosing();
    // `playClosing` as a button does it.
    void clickAndClose();
    // What frame 18 does: stops, hides and calls `closed`.
    void hide();
    // Registers a button that clicks and closes while the dialog is open, and nothing otherwise.
    void closeOnTap(DisplayObject& button);

    void ad_start();
    void ad_stop();

    // Frame 12.
    virtual void opened() { ad_start(); }
    // Frame 18, once hidden. This one calls the opener's callback, which may show the dialog again.
    virtual void closed();

private:
    enum class State { Hidden, Opening, Open, Closing };
    struct MovablePart {
        DisplayObject* part;
        engine::Point withAd;
        engine::Point withoutAd;
    };

    void ad_standby();

    State state_ = State::Hidden;
    std::function<void()> onClosed_;
    engine::Tween backdropFade_;
    AdSlot* adSlot_ = nullptr;
    DisplayObject* adPlaceholder_ = nullptr;
    DisplayObject* adFrame_ = nullptr;
    std::vector<MovablePart> movableParts_;
};

}  // namespace velmora
