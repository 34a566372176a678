#pragma once

#include "engine/Picture.h"
#include "host/web/PageFont.h"

#include <litehtml/html.h>

#include <span>

namespace host {

engine::Rect rectOf(const litehtml::position& box);

// Paints a page's backgrounds, borders and texts with Cairo, onto opaque pixels in the engine's order of channels.
class PageCanvas {
public:
    // It begins white. `scale` is the number of pixels to one of the page's.
    PageCanvas(std::span<std::uint8_t> rgba, int pixelWidth, int pixelHeight, double scale);

    void fillAll(litehtml::web_color color);
    void fill(const litehtml::position& box, const litehtml::border_radiuses& radii, litehtml::web_color color);
    void drawPicture(const engine::Pixels& picture, const litehtml::background_paint& background);
    void drawBorders(const litehtml::position& box, const litehtml::borders& borders);
    void drawText(const char* text, const PageFont& font, engine::Point pen, litehtml::web_color color);

    void pushClip(const litehtml::position& box, const litehtml::border_radiuses& radii);
    void popClip();

private:
    void setColor(litehtml::web_color color);
    void trace(const litehtml::position& box, const litehtml::border_radiuses& radii);

    Owned<cairo_t, cairo_destroy> cairo_;
};

}  // namespace host
