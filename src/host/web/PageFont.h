#pragma once

#include "host/Owned.h"

#include <cairo.h>

#include <filesystem>

namespace host {

// One of the game's fonts at one size, as a web page measures and draws it. Every font family is shown in these.
class PageFont {
public:
    using Face = Owned<cairo_font_face_t, cairo_font_face_destroy>;
    // Throws if the file cannot be read.
    static Face openFace(const std::filesystem::path& file);

    PageFont(const Face& face, int size);

    cairo_scaled_font_t* get() const { return font_.get(); }
    int size() const { return size_; }
    int ascent() const;
    int descent() const;
    int width(const char* text) const;

private:
    int size_;
    Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> font_;
};

}  // namespace host
