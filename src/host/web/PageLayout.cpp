/*
 * Turns downloaded HTML into link areas and painted pixels by way of litehtml. A first pass only
 * parses; if the container then wants more resources, it returns their addresses and the caller
 * tries again with them. Otherwise the page is laid out in its own units, a scale is chosen that
 * fits the caller's memory, the links are gathered and the page is painted.
 */
#include "host/web/PageLayout.h"

#include "host/web/PageContainer.h"

#include <litehtml/litehtml.h>

#include <cmath>

namespace host {

namespace {

constexpr int kMaxPageHeight = 12000;
constexpr std::size_t kMaxLinkAreas = 4000;

// litehtml knows no tag's look by itself.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, form, center, address, blockquote, figure,
    figcaption, header, footer, main, nav, section, article, aside { display: block }
    head, title, meta, link, base, style, script, template, iframe, object, input, select, textarea, [hidden]
        { display: none }
    html { width: 100%; height: 100%; position: relative }
    body { margin: 8px }
    p, ul, ol, dl, pre { margin: 1em 0 }
    blockquote, figure { margin: 1em 40px }
    dd { margin-left: 40px }
    h1 { font-size: 2em; margin: 0.67em 0 }
    h2 { font-size: 1.5em; margin: 0.83em 0 }
    h3 { font-size: 1.17em; margin: 1em 0 }
    h4, h5, h6 { margin: 1.33em 0 }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    small, sub, sup { font-size: 0.83em }
    sub { vertical-align: sub }
    sup { vertical-align: super }
    a[href] { color: #0000EE; text-decoration: underline }
    u, ins { text-decoration: underline }
    s, del, strike { text-decoration: line-through }
    center, th, caption { text-align: center }
    pre { white-space: pre }
    hr { margin: 0.5em 0; border-top: 1px solid #999999 }
    br { display: inline-block }
    img, button { display: inline-block }
    ul, ol { padding-left: 40px }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table; border-collapse: separate; border-spacing: 2px }
    caption { display: table-caption }
    thead { display: table-header-group }
    tbody { display: table-row-group }
    tfoot { display: table-footer-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

// A link can be tapped wherever it or anything inside it lies.
void collectLinks(litehtml::element& element, std::string url, const PageContainer& container,
                  std::vector<engine::PageLink>& links)
{
    // Tested before each push, so the list never grows beyond the limit. Hidden elements are left
    // out with all that they contain.
    if (element.get_display() == litehtml::display_none || links.size() >= kMaxLinkAreas)
        return;
    // The address is passed by value, so it holds for this element's descendants but not its
    // siblings. A link within the page empties it, which also ends an outer link's reach here.
    if (const char* href = element.get_attr("href"); href && element.get_tagName() == std::string_view{"a"})
        url = href[0] == '#' ? "" : container.resolve(href);
    // An inline element adds no area of its own, but its children are still visited with its
    // address.
    if (!url.empty() && element.is_visible() && element.get_display() != litehtml::display_inline) {
        // The placement covers the content alone; padding and borders belong to what can be
        // tapped.
        auto box = element.get_placement();
        box += element.get_paddings();
        box += element.get_borders();
        links.push_back({rectOf(box), url});
    }
    for (int index = 0; index < static_cast<int>(element.get_children_count()); ++index)
        collectLinks(*element.get_child(index), url, container, links);
}

}  // namespace

PageLayout layOutPage(const PageSource& source, std::span<std::uint8_t> rgba)
{
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyle);
    // Declared before the document and so destroyed after it, because the document still calls its
    // container while it is being destroyed.
    PageContainer container{source};
    const auto document = litehtml::document::createFromUTF8(source.html.c_str(), &container, &context);
    if (!container.wanted().empty())
        return {.wanted = container.wanted()};

    const int width = source.request.width;
    document->render(width);
    const int height = std::min(std::max(document->height(), source.request.height), kMaxPageHeight);
    const auto room = static_cast<double>(rgba.size()) / engine::Pixels::kChannels;
    // Pixels grow with the square of the density. With room for 1,440,000 pixels, a page of 400 by
    // 900 gets at most the root of 4, so a request for 3 becomes 2.
    const double density = std::min(source.request.density, std::sqrt(room / width / height));

    PageLayout layout{.title = container.title()};
    layout.pixelWidth = std::max(1, static_cast<int>(std::lround(width * density)));
    // Worked out again from the rounded width, so that the page fills its row exactly: 375 units
    // at 1.5 round to 563 pixels, a scale of about 1.5013.
    const double scale = static_cast<double>(layout.pixelWidth) / width;
    // Rounding up could pass the end of the buffer by a row, so the height is also held to the
    // full rows that fit.
    layout.pixelHeight = static_cast<int>(std::min(std::ceil(height * scale), room / layout.pixelWidth));
    collectLinks(*document->root(), "", container, layout.links);

    PageCanvas canvas{rgba, layout.pixelWidth, layout.pixelHeight, scale};
    container.paint(*document, canvas, {0, 0, width, height});
    return layout;
}

}  // namespace host
