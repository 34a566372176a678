#pragma once

#include "engine/DisplayObject.h"
#include "engine/WebPages.h"

namespace engine {

// A web page in an area of the stage, above everything else there. It scrolls by drag, follows tapped links unless a
// listener objects, and runs no scripts. Its events come between frames.
class WebView : public DisplayObject {
public:
    struct LocationChange {
        std::string url;
        bool cancelled = false;
    };

    WebView();

    Signal<> onComplete;
    Signal<> onError;
    Signal<LocationChange&> onLocationChanging;

    // Puts the view on top of the stage. The area may lie off it; a page is laid out for the size that it is loaded at.
    void attach(const Rect& area);
    // Ends a load under way and takes the view off the stage.
    void dispose();

    // The page shown stays until the new one is there. Throws unless the address is http or https and the view has a
    // size.
    void load(const std::string& url);
    void stop() { load_.reset(); }

    const std::string& location() const { return location_; }
    const std::string& title() const { return page_.title; }

protected:
    void measure(const Matrix& matrix, Bounds& bounds) const override;
    void paint(DrawList& list, const DrawState& state) const override;

private:
    struct Touch {
        Point start;
        double scrollAtStart;
        bool dragged = false;
    };

    void deliver();
    void follow(const PointerEvent& event);
    void tap(Point local);
    // Stage units to one of the page's: 1 unless the view was resized after the load.
    double zoom() const;
    double pageHeight() const;
    void paintScrollBar(DrawList& list, const DrawState& state) const;

    Point size_{};
    std::string location_;
    WebPage page_;
    std::unique_ptr<PageLoad> load_;
    double scroll_ = 0;
    std::optional<Touch> touch_;
    Connection delivering_;
    Connection following_;
};

}  // namespace engine
