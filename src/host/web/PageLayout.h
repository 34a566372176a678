#pragma once

#include "engine/WebPages.h"

#include <filesystem>
#include <map>
#include <span>

// Lays out and paints one page from what has been downloaded for it. It trusts the page to be harmless, which nobody
// can promise, so it is meant to run in a `ChildProcess`.
namespace host {

struct PageSource {
    engine::PageRequest request;  // with the address after redirects
    std::filesystem::path regularFont;
    std::filesystem::path boldFont;
    std::string html = {};
    std::map<std::string, std::string> resources = {};  // style sheets and pictures by address; empty if they failed
    std::size_t mayAskFor = 0;                          // how many more resources would be fetched
};

struct PageLayout {
    // Resources to fetch before another try. While there are any, nothing else is filled in.
    std::vector<std::string> wanted = {};
    std::string title = {};
    std::vector<engine::PageLink> links = {};
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// Paints into `rgba`, more coarsely than asked if the page would not fit.
PageLayout layOutPage(const PageSource& source, std::span<std::uint8_t> rgba);

}  // namespace host
