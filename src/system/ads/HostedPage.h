#pragma once

#include "engine/Geometry.h"
#include "engine/Signal.h"

#include <string>

namespace engine {
class WebView;
}

namespace velmora {

// One of the publisher's pages in a web view: the in-feed ad, the promotion or the other-apps page. It loads the page
// past any cache, judges it by its title, and opens the links that the player follows in the system's browser. It
// hides itself when it fails; when it shows is for its owner to say.
class HostedPage {
public:
    enum class Kind { Slot, Overlay };
    enum class State { NeverLoaded, Loading, Fine, Failed };
    struct Listener {
        std::function<void()> onFine;
        std::function<void()> onFailed;
        std::function<void()> onLinkOpened = [] {};
    };

    // The address has a query.
    HostedPage(Kind kind, std::string url, Listener listener);
    HostedPage(const HostedPage&) = delete;
    HostedPage& operator=(const HostedPage&) = delete;
    ~HostedPage();

    State state() const { return state_; }
    bool isFine() const { return state_ == State::Fine; }

    // A page that shows stays until the new one is there.
    void load();
    // Ends the view with its page and any load under way; the next `load` makes a new one.
    void discard();

    const engine::Rect& area() const { return area_; }
    // In stage units. It also hides the page.
    void place(const engine::Rect& area);
    void show();
    void hide();

private:
    void _createWebView();
    void onConmplete();
    void onWebViewError();
    // Tells whether the link has gone to the browser, so that the view stays where it is.
    bool onWebViewLocChanging(const std::string& link);
    bool leadsOut(const std::string& link) const;

    Kind kind_;
    std::string adUrl_;
    std::string adUrl_ram_;  // the address of the last load
    Listener listener_;
    State state_ = State::NeverLoaded;
    engine::Rect area_;
    std::shared_ptr<engine::WebView> webView_;
    std::vector<engine::Connection> listening_;
};

}  // namespace velmora
