#pragma once

#include "engine/Ports.h"
#include "host/web/ChildProcess.h"

namespace host {

class AssetFolder;

struct PageLimits {
    std::size_t pageBytes = 1 << 20;
    std::size_t resources = 48;  // style sheets and pictures
    std::size_t resourceBytes = 2 << 20;
    // Short, because a page shows only once all its resources have come or failed.
    double resourceSeconds = 8;
    std::size_t pixels = 8 << 20;
    ChildProcess::Limits layout{std::chrono::seconds{10}, 384 << 20};
};

// Web pages through the network port and litehtml. Whatever reads a page, its style sheets or its pictures runs in a
// program of its own, beside the game's, under limits on time and memory, and hands back plain pixels. So a frame costs
// the same whatever the page holds, and a page that hangs or crashes the parser is only a failed load.
class HtmlPages : public engine::WebPages {
public:
    HtmlPages(engine::Network& network, const AssetFolder& assets, const PageLimits& limits = {});

    std::unique_ptr<engine::PageLoad> load(const engine::PageRequest& request) override;

    // For tools, which run faster than any page: takes every load as far as it gets without the network. True if that
    // has begun new downloads, so that it is worth waiting for those and calling again.
    bool settle();

private:
    class Load;

    engine::Network& network_;
    const AssetFolder& assets_;
    PageLimits limits_;
    std::vector<Load*> loads_;
};

// What the program that lays out a page does with the arguments that `HtmlPages` gave it. Throws if it fails.
void layOutHandedPage(int argc, const char* const* argv);

}  // namespace host
