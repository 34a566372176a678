/*
 * Answers litehtml's questions from the resources at hand and passes its drawing on to a
 * `PageCanvas`. While the page is parsed and laid out, addresses are made absolute and looked up
 * in the source, and those that are absent are noted as wanted, up to the number allowed. Pictures
 * are decoded on first use and kept for painting. Drawing works only inside `paint`, which lends
 * the canvas to the callbacks.
 */
#include "host/web/PageContainer.h"

#include "host/Raster.h"

#include <curl/urlapi.h>

namespace host {

namespace {

constexpr int kDefaultFontSize = 16;
constexpr int kLightestBold = 600;
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
// Style sheets may import each other in a circle.
constexpr int kMaxImports = 32;

}  // namespace

// Keeps a reference to `source`, which must outlive the container. The page's address serves as
// the base until the page names another.
PageContainer::PageContainer(const PageSource& source)
    : source_(source), regular_(PageFont::openFace(source.regularFont)), bold_(PageFont::openFace(source.boldFont)),
      base_(source.request.url)
{
}

// Joins a reference to its base with curl's rules: `../c.png` against the path `/a/b.html` gives
// `/c.png`. A colon marks a scheme if it comes before any slash, question mark or hash, so
// `img/a:b.png` still counts as relative.
std::string PageContainer::resolve(std::string reference, const char* base) const
{
    litehtml::trim(reference);
    // An address with a scheme stays as it is written: the stores' own schemes follow no common rules.
    if (const auto end = reference.find_first_of(":/?#"); end != std::string::npos && reference[end] == ':')
        return reference;
    const Owned<CURLU, curl_url_cleanup> url{curl_url()};
    char* text = nullptr;
    // Each curl call returns nonzero on failure, so the chain stops at the first one. The second
    // call finds the base in the handle and resolves the reference against it. Spaces are allowed
    // because pages often contain them unescaped.
    if (reference.empty() || curl_url_set(url.get(), CURLUPART_URL, base && *base ? base : base_.c_str(), 0) ||
        curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_ALLOW_SPACE) ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0))
        return {};
    return Owned<char, curl_free>{text}.get();
}

void PageContainer::paint(litehtml::document& document, PageCanvas& canvas, const litehtml::position& area)
{
    // The drawing callbacks get no canvas from litehtml, so they find it here for as long as
    // `draw` runs.
    canvas_ = &canvas;
    // The body's colour covers the whole view, however short the body is; the root's own is then painted over it.
    if (const auto body = document.root()->select_one("body"); body && body->get_background(true))
        canvas.fillAll(body->get_background(true)->m_color);
    document.draw(0, 0, 0, &area);
    canvas_ = nullptr;
}

// Returns null for what is absent and notes its address once, if there is room. With `mayAskFor`
// at 2, a third address is passed over. A download that failed is present as an empty body, so it
// is not asked for again.
const std::string* PageContainer::resource(const std::string& url)
{
    if (const auto found = source_.resources.find(url); found != source_.resources.end())
        return &found->second;
    if (engine::isWebAddress(url) && wanted_.size() < source_.mayAskFor && std::ranges::count(wanted_, url) == 0)
        wanted_.push_back(url);
    return nullptr;
}

const engine::Pixels* PageContainer::picture(const std::string& url)
{
    // The entry is made before decoding, so an address is tried once, and a picture that is absent
    // or broken stays as empty pixels that give null. Inserting into a map moves no entries, so
    // pointers returned earlier stay valid.
    const auto [entry, isNew] = pictures_.try_emplace(url);
    try {
        if (const auto* bytes = isNew ? resource(url) : nullptr)
            entry->second = decodePictureBytes(*bytes);
    } catch (const std::exception&) {
        // A picture that is broken, or too large for the memory allowed, is left out.
    }
    return entry->second.rgba.empty() ? nullptr : &entry->second;
}

PageContainer::Handle PageContainer::create_font(const char* /*family*/, int size, int weight, litehtml::font_style,
                                                 unsigned decoration, litehtml::font_metrics* metrics)
{
    // Family and style are ignored; the weight alone chooses between the two faces, so 500 is
    // regular and 600 is bold.
    fonts_.push_back({{weight >= kLightestBold ? bold_ : regular_, size}, decoration});
    const auto& shape = fonts_.back().shape;
    metrics->ascent = shape.ascent();
    metrics->descent = shape.descent();
    metrics->height = shape.ascent() + shape.descent();
    metrics->x_height = shape.size() / 2;
    // The size after the insertion is the new index plus one, which keeps zero free to mean no
    // font.
    return fonts_.size();
}

int PageContainer::pt_to_px(int points) const
{
    // 12 points become 16 pixels, and 10 become 13 because the fraction is cut off. The 64-bit
    // product keeps large sizes from overflowing before the division.
    return static_cast<int>(std::int64_t{points} * kPixelsPerInch / kPointsPerInch);
}

int PageContainer::get_default_font_size() const
{
    return kDefaultFontSize;
}

void PageContainer::transform_text(std::string& text, litehtml::text_transform transform)
{
    // Capitalizing touches the first byte alone, so `page` becomes `Page`. An empty text has no
    // first byte and takes the whole, empty range instead.
    const auto end = transform == litehtml::text_transform_capitalize && !text.empty() ? text.begin() + 1 : text.end();
    // The letter is taken as unsigned because `std::tolower` and `std::toupper` are undefined for
    // negative values, which UTF-8 bytes beyond ASCII are where `char` is signed.
    std::transform(text.begin(), end, text.begin(), [transform](unsigned char letter) {
        return transform == litehtml::text_transform_lowercase ? std::tolower(letter) : std::toupper(letter);
    });
}

void PageContainer::get_image_size(const char* source, const char* base, litehtml::size& size)
{
    // The lookup also notes an absent picture as wanted. Until it is there, its size is zero.
    const auto* pixels = picture(resolve(source, base));
    size.width = pixels ? pixels->width : 0;
    size.height = pixels ? pixels->height : 0;
}

void PageContainer::import_css(std::string& text, const std::string& url, std::string& base)
{
    // `base` goes in as the address of the importing sheet and comes out as that of the imported
    // one, so that references inside the new sheet resolve against it.
    base = resolve(url, base.c_str());
    // Each call counts, whether or not the sheet is there; from the 33rd on, `text` is left as it
    // was.
    if (const auto* sheet = ++imports_ <= kMaxImports ? resource(base) : nullptr)
        text = *sheet;
}

void PageContainer::set_caption(const char* caption)
{
    constexpr const char* kBlanks = " \t\r\n";
    if (!title_.empty())
        return;
    title_ = caption;
    // For a caption of blanks alone, this search finds nothing and the whole title is erased. The
    // next search then gives `npos`, which plus one wraps to 0, so the title stays empty and a
    // later caption can still set it.
    title_.erase(0, title_.find_first_not_of(kBlanks));
    title_.erase(title_.find_last_not_of(kBlanks) + 1);
}

void PageContainer::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                              const litehtml::position& box)
{
    const auto& [shape, decoration] = fonts_.at(font - 1);
    // A box from 100 to 120 with a descent of 4 puts the baseline at 116 and an underline at 118.
    const int baseline = box.bottom() - shape.descent();
    canvas_->drawText(text, shape, {box.x, baseline}, color);

    // One pixel up to a font size of 31, two from 32.
    const int thickness = std::max(1, shape.size() / kDefaultFontSize);
    if (decoration & litehtml::font_decoration_underline)
        canvas_->fill({box.x, baseline + shape.descent() / 2, box.width, thickness}, {}, color);
    if (decoration & litehtml::font_decoration_linethrough)
        canvas_->fill({box.x, box.y + box.height / 2, box.width, thickness}, {}, color);
}

void PageContainer::draw_list_marker(Handle, const litehtml::list_marker& marker)
{
    litehtml::border_radiuses round;
    // The radius is the full width, and `PageCanvas::trace` cuts it to half: a marker of 6 by 6
    // gets a radius of 3 and becomes a circle. Markers of all types but the square are drawn so.
    if (marker.marker_type != litehtml::list_style_type_square)
        round.top_left_x = round.top_right_x = round.bottom_right_x = round.bottom_left_x = marker.pos.width;
    canvas_->fill(marker.pos, round, marker.color);
}

void PageContainer::draw_background(Handle, const litehtml::background_paint& background)
{
    if (background.is_root)
        canvas_->fillAll(background.color);
    else
        canvas_->fill(background.clip_box, background.border_radius, background.color);
    // The picture comes after the colour, so that the colour shows through its transparent parts.
    if (const auto* pixels = picture(resolve(background.image, background.baseurl.c_str())))
        canvas_->drawPicture(*pixels, background);
}

void PageContainer::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool)
{
    canvas_->drawBorders(box, borders);
}

void PageContainer::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool)
{
    canvas_->pushClip(box, radii);
}

void PageContainer::get_client_rect(litehtml::position& client) const
{
    client = {0, 0, source_.request.width, source_.request.height};
}

void PageContainer::get_media_features(litehtml::media_features& media) const
{
    constexpr int kBitsPerChannel = 8;
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = source_.request.width;
    media.height = media.device_height = source_.request.height;
    media.color = kBitsPerChannel;
    // The same pixels per inch as in `pt_to_px`. The request's density is not told to the page, so
    // its media queries see the same resolution on any screen.
    media.resolution = kPixelsPerInch;
}

}  // namespace host
