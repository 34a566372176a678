/*
 * Loads a font file through FreeType, scales it with Cairo and answers measurements in whole
 * layout units. A face is opened once and can serve many sizes, while each object holds one scaled
 * font. Ascent and descent come from fixed shares of the size, not from the font file, so they
 * agree between fonts of equal size.
 */
#include "host/web/PageFont.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr int kLargestSize = 400;
// In ems.
constexpr double kAscent = 0.95;
constexpr double kDescent = 0.25;

}  // namespace

PageFont::Face PageFont::openFace(const std::filesystem::path& file)
{
    // Cairo's caches use a face for as long as they like, so FreeType's objects are left to the end of the process.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error{"cannot read the font " + file.string()};
    return Face{cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)};
}

PageFont::PageFont(const Face& face, int size) : size_(std::clamp(size, 1, kLargestSize))
{
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    // Advances stay fractional, so that text measured here keeps its proportions when the page is
    // painted at another scale.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_matrix_t scale;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&scale, size_, size_);
    cairo_matrix_init_identity(&identity);
    font_.reset(cairo_scaled_font_create(face.get(), &scale, &identity, options.get()));
}

int PageFont::ascent() const
{
    // At size 16 this gives 15.2, so 15, and the descent is 4.
    return static_cast<int>(std::lround(size_ * kAscent));
}

int PageFont::descent() const
{
    return static_cast<int>(std::lround(size_ * kDescent));
}

int PageFont::width(const char* text) const
{
    cairo_text_extents_t extents{};
    cairo_scaled_font_text_extents(get(), text, &extents);
    // The advance, unlike the inked extent, counts spaces at the ends of the text.
    return static_cast<int>(std::lround(extents.x_advance));
}

}  // namespace host
