/*
 * Runs one web page through loading, judging and showing, and reports the outcome to its owner's
 * listener. `load` makes the view if there is none, and the view's signals then lead to
 * `onConmplete` or `onWebViewError`, which settle `state_`. That state also decides whether a
 * followed link goes to the browser or stays in the view.
 */
#include "system/ads/HostedPage.h"

#include "common/MyUtil.h"
#include "engine/WebView.h"
#include "system/Main.h"
#include "system/ads/PageRules.h"

namespace velmora {
namespace {

constexpr int kLargestCacheBuster = 1000;

bool leadsToClickHost(const std::string& link)
{
    // A link that begins with the fragment does not count; something has to come before it.
    const auto place = link.find(Main::getInstance().settings.clickHostFragment);
    return place != std::string::npos && place > 0;
}

}  // namespace

HostedPage::HostedPage(Kind kind, std::string url, Listener listener)
    : kind_(kind), adUrl_(std::move(url)), listener_(std::move(listener))
{
}

HostedPage::~HostedPage()
{
    discard();
}

void HostedPage::_createWebView()
{
    webView_ = engine::make<engine::WebView>();
    place(area_);
    listening_.push_back(webView_->onComplete.connect([this] { onConmplete(); }));
    listening_.push_back(webView_->onError.connect([this] { onWebViewError(); }));
    listening_.push_back(webView_->onLocationChanging.connect(
        [this](auto& change) { change.cancelled = onWebViewLocChanging(change.url); }));
}

void HostedPage::load()
{
    if (!webView_)
        _createWebView();
    state_ = State::Loading;
    // Appended with "&" because the address already has a query: "...?a=1" becomes, say,
    // "...?a=1&xram=57".
    adUrl_ram_ = adUrl_ + "&xram=" + std::to_string(MyUtil::xGetRandom(1, kLargestCacheBuster));
    try {
        webView_->load(adUrl_ram_);
    } catch (const std::exception&) {
        onWebViewError();
    }
}

void HostedPage::discard()
{
    // The connections go first, so that nothing the old view still signals can reach the owner.
    listening_.clear();
    state_ = State::NeverLoaded;
    if (const auto view = std::exchange(webView_, nullptr))
        view->dispose();
}

void HostedPage::place(const engine::Rect& area)
{
    area_ = area;
    if (webView_)
        webView_->attach(area_);
    hide();
}

void HostedPage::show()
{
    // Needs the view that `load` makes, so call it only between `load` and `discard`.
    webView_->attach(area_);
    webView_->visible = true;
}

void HostedPage::hide()
{
    if (webView_)
        webView_->visible = false;
}

void HostedPage::onConmplete()
{
    const auto& title = webView_->title();
    // An ad that has passed may lead on to pages without a title.
    if (kind_ == Kind::Slot && isFine() && title.empty())
        return;
    if (!(kind_ == Kind::Slot ? passesAsSlotPage(title) : passesAsOverlayPage(title)))
        return onWebViewError();
    state_ = State::Fine;
    listener_.onFine();
}

void HostedPage::onWebViewError()
{
    state_ = State::Failed;
    hide();
    // Comes last because the owner may discard the page, and with it the view, from inside this
    // call, as `Zengamen` does.
    listener_.onFailed();
}

bool HostedPage::onWebViewLocChanging(const std::string& link)
{
    if (!leadsOut(link))
        return false;
    listener_.onLinkOpened();
    MyUtil::webOpen(link);
    return true;
}

// Only links on the very page that was asked for leave the game: after a redirect, the view follows them itself.
bool HostedPage::leadsOut(const std::string& link) const
{
    // An overlay follows these links inside its own view.
    if (kind_ == Kind::Overlay && leadsToClickHost(link))
        return false;
    // While the page loads, `isFine` is false, so its own navigation is not taken for a player's
    // link. Its address, with or without the added number, also stays in the view.
    return isFine() && webView_->location() == adUrl_ram_ && link != adUrl_ram_ && link != adUrl_;
}

}  // namespace velmora
