#pragma once

#include "engine/Picture.h"

#include <optional>
#include <string_view>

// The port behind web views: it turns an address into a painted page. Like the other ports it never waits.
namespace engine {

// Whether the address begins with "http://" or "https://", the only kinds that are ever loaded.
bool isWebAddress(std::string_view url);

struct PageRequest {
    std::string url;
    int width = 0;  // of the view; a CSS pixel is a stage unit
    int height = 0;
    double density = 1;
};

struct PageLink {
    Rect area;
    std::string url;  // absolute, of any scheme
};

struct WebPage {
    std::string error = {};  // empty on success
    std::string url = {};    // after redirects
    std::string title = {};
    std::vector<Picture> strips = {};  // the whole page from top to bottom, all of one width
    std::vector<PageLink> links = {};  // from back to front

    bool ok() const { return error.empty(); }
};

// One page under way. Destroying it cancels the work.
class PageLoad {
public:
    virtual ~PageLoad() = default;
    // The page, once the load has ended either way.
    virtual std::optional<WebPage> poll() = 0;
};

class WebPages {
public:
    virtual ~WebPages() = default;
    virtual std::unique_ptr<PageLoad> load(const PageRequest& request) = 0;
};

}  // namespace engine
