/*
 * Shows a loaded web page as a column of picture strips and turns touches into scrolling and taps.
 * A load is only begun by load; deliver polls it whenever the runtime signals, and swaps the page
 * in when it has ended. Pointer events from the whole stage go to follow, which scrolls or passes
 * a tap on, and a tapped link may begin the next load. The view needs an area from attach before
 * it can load.
 */
#include "engine/WebView.h"

#include "engine/Container.h"
#include "engine/DrawList.h"
#include "engine/Runtime.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// A finger that strays further is dragging, not tapping.
constexpr double kTapSlack = 12;
constexpr double kScrollBarWidth = 5;
constexpr double kScrollBarInset = 3;
constexpr Color kScrollBarColor = Color::rgb(0x999999, 0.7);

}  // namespace

WebView::WebView()
    : delivering_(runtime().onDeliver.connect([this] { deliver(); })),
      // On the stage, because a drag goes on when the finger leaves the view.
      following_(runtime().stage().onPointer.connect([this](const PointerEvent& event) { follow(event); }))
{
}

void WebView::attach(const Rect& area)
{
    setPosition({area.x, area.y});
    size_ = {area.width, area.height};
    // The view must already be owned by a shared pointer, so this cannot happen in the
    // constructor.
    runtime().stage().addChild(shared_from_this());
}

void WebView::dispose()
{
    stop();
    // Comes last, because the parent may hold the last reference to the view.
    removeFromParent();
}

void WebView::load(const std::string& url)
{
    if (!isWebAddress(url))
        throw std::invalid_argument{"a web view loads only http and https addresses"};
    if (size_.x < 1 || size_.y < 1)
        throw std::logic_error{"a web view needs an area before it loads"};
    // Replacing the pointer destroys, and so cancels, a load still under way. The location changes
    // at once, the page only on delivery.
    load_ =
        runtime().ports.webPages.load({url, static_cast<int>(size_.x), static_cast<int>(size_.y), runtime().density});
    location_ = url;
}

void WebView::deliver()
{
    auto page = load_ ? load_->poll() : std::nullopt;
    if (!page)
        return;
    // The load, touch and scroll are cleared and the page replaced before any event goes out, so a
    // listener may call load again. An old drag cannot scroll the new page.
    stop();
    touch_.reset();
    scroll_ = 0;
    // A failed page replaces the old one too, while the location stays the address asked for.
    page_ = std::move(*page);
    if (!page_.ok()) {
        runtime().ports.device.trace("web view: " + location_ + ": " + page_.error);
        return onError.emit();
    }
    location_ = page_.url;
    onComplete.emit();
}

void WebView::follow(const PointerEvent& event)
{
    const bool isHere = &event.target == this;
    if (event.kind == Pointer::Press) {
        touch_ = isHere ? std::optional{Touch{event.position, scroll_}} : std::nullopt;
    } else if (touch_ && event.kind == Pointer::Move) {
        const Point way = event.position - touch_->start;
        // Once set, this stays set until release, so a finger that returns to its start does not
        // tap.
        touch_->dragged |= glm::length(way) > kTapSlack;
        // Counted from the press: with scroll 100 there, moving up 40 gives 140. The inner maximum
        // keeps the upper bound from falling below 0 when the page is shorter than the view.
        if (touch_->dragged)
            scroll_ = std::clamp(touch_->scrollAtStart - way.y, 0.0, std::max(0.0, pageHeight() - size_.y));
    } else if (touch_ && event.kind == Pointer::Release) {
        // The touch is cleared wherever the finger lifts, but only a release on this view taps.
        if (!std::exchange(touch_, std::nullopt)->dragged && isHere)
            tap(fromStage(event.position));
    }
}

void WebView::tap(Point local)
{
    // At scroll 100 and zoom 2, a tap at y 20 hits the page at y 60. Links are searched backwards,
    // so the one in front wins.
    const Point onPage = Point{local.x, local.y + scroll_} / zoom();
    const auto link = std::find_if(page_.links.rbegin(), page_.links.rend(),
                                   [onPage](const PageLink& candidate) { return candidate.area.contains(onPage); });
    // While a load is under way the links in sight belong to a page that is no longer the location.
    if (link == page_.links.rend() || load_)
        return;
    // A listener may cancel the change or rewrite its address. Addresses of other schemes are
    // announced here but not loaded.
    LocationChange change{link->url};
    onLocationChanging.emit(change);
    if (!change.cancelled && isWebAddress(change.url))
        load(change.url);
}

double WebView::zoom() const
{
    return page_.strips.empty() ? 1 : size_.x / page_.strips.front()->width;
}

double WebView::pageHeight() const
{
    double height = 0;
    for (const auto& strip : page_.strips)
        height += strip->height;
    return height * zoom();
}

void WebView::measure(const Matrix& matrix, Bounds& bounds) const
{
    matrix.addCorners({0, 0, size_.x, size_.y}, bounds);
}

void WebView::paint(DrawList& list, const DrawState& state) const
{
    // Scrolling by whole pixels keeps the text sharp.
    double top = -std::floor(scroll_ * list.density) / list.density;
    for (const auto& strip : page_.strips) {
        // Each strip is cropped to the view. One 500 high with its top at -100, in a view 300
        // high, shows 300 units from 0.2 of its height, covering 0.6 of it. Strips outside the
        // view come out with nothing to show.
        const double height = strip->height * zoom();
        const double from = std::max(top, 0.0);
        const double shown = std::min(top + height, size_.y) - from;
        if (shown > 0)
            list.addQuad(strip, {0, from, size_.x, shown}, state, {0, (from - top) / height, 1, shown / height});
        top += height;
    }
    paintScrollBar(list, state);
}

void WebView::paintScrollBar(DrawList& list, const DrawState& state) const
{
    if (pageHeight() < size_.y + kTapSlack)
        return;
    // Fits the page into the track between the insets. A view 106 high has a track of 100; with a
    // page of 400 the scale is 0.25, the bar is 26.5 long, and at the greatest scroll, 294, it
    // ends exactly at the track's end.
    const double scale = (size_.y - 2 * kScrollBarInset) / pageHeight();
    Mesh bar;
    bar.addQuad({size_.x - kScrollBarInset - kScrollBarWidth, kScrollBarInset + scroll_ * scale, kScrollBarWidth,
                 size_.y * scale},
                {}, kScrollBarColor);
    list.addMesh(bar, state);
}

}  // namespace engine
