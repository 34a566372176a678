/*
 * Declares the bridge between litehtml and the canvas for one layout of one page. litehtml calls
 * the private overrides, first to parse and measure and later, inside `paint`, to draw; the owner
 * reads the title and the wanted addresses afterwards. Fonts, pictures and wanted addresses gather
 * here for the container's whole life, and the source is borrowed.
 */
#pragma once

#include "host/web/PageCanvas.h"
#include "host/web/PageLayout.h"

#include <litehtml/document.h>

namespace host {

// What litehtml asks of its surroundings for one page: fonts, style sheets, pictures and painting. It fetches nothing;
// it notes which resources the page wants and the source lacks.
class PageContainer final : public litehtml::document_container {
public:
    explicit PageContainer(const PageSource& source);

    const std::string& title() const { return title_; }
    const std::vector<std::string>& wanted() const { return wanted_; }
    // The absolute form of an address in the page, or in the style sheet at `base`; empty if it makes no sense.
    std::string resolve(std::string reference, const char* base = nullptr) const;
    // Lends `canvas` to the drawing callbacks for the length of the call.
    void paint(litehtml::document& document, PageCanvas& canvas, const litehtml::position& area);

private:
    using Handle = litehtml::uint_ptr;
    // Decorations are kept beside the shape because `draw_text` paints underlines and strikes
    // itself, as filled boxes.
    struct Font {
        PageFont shape;
        unsigned decoration;
    };

    // Null if the source lacks it, in which case the address may be added to `wanted_`. The
    // pointer leads into the source.
    const std::string* resource(const std::string& url);
    // Null if the picture is absent or cannot be decoded. The pointer leads into `pictures_` and
    // holds as long as the container.
    const engine::Pixels* picture(const std::string& url);

    Handle create_font(const char* family, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    // Fonts stay until the container ends. Handles are positions in `fonts_`, so removing one
    // would shift those after it.
    void delete_font(Handle) override {}
    // The bounds check of `at` turns a bad handle, zero included, into an exception.
    int text_width(const char* text, Handle font) override { return fonts_.at(font - 1).shape.width(text); }
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(std::string& text, litehtml::text_transform transform) override;

    // Drops the bytes: the call serves to note a picture that is still to be downloaded. Decoding
    // waits until its size or its pixels are needed.
    void load_image(const char* source, const char* base, bool) override { resource(resolve(source, base)); }
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void set_caption(const char* caption) override;
    // A relative base is itself resolved against the base so far, which at first is the page's own
    // address.
    void set_base_url(const char* url) override { base_ = resolve(url ? url : ""); }

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
    // Undoes the latest `set_clip`, so the two have to come in pairs.
    void del_clip() override { canvas_->popClip(); }

    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "ko"; }

    // The result is a still picture, so links, clicks and cursors need no answer while litehtml
    // works.
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        // Null leaves it to litehtml to make its own element for the tag.
        return nullptr;
    }

    const PageSource& source_;
    PageFont::Face regular_;
    PageFont::Face bold_;
    std::vector<Font> fonts_;  // a handle is the index plus one
    // By absolute address. An entry without pixels records an attempt that gave no picture.
    std::map<std::string, engine::Pixels> pictures_;
    std::vector<std::string> wanted_;
    std::string base_;
    std::string title_;
    // Counts import requests over all sheets together, not the depth of nesting.
    int imports_ = 0;
    // Null outside `paint`, so the drawing overrides must not run before it.
    PageCanvas* canvas_ = nullptr;
};

}  // namespace host
