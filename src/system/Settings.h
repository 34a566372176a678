#pragma once

#include <string>

namespace velmora {

// What a publisher sets for a build. The values come from CMake cache variables (see `buildSettings` in app/App.h);
// tests hand in their own.
struct Settings {
    std::string publisherHost = {};  // NAME or NAME:PORT; serves the ads, the promotion, sharing and the review page
    std::string makerHost = {};      // serves the privacy page
    std::string bannerUnit = {};     // the ad unit of 320 by 50, as "/NETWORK/NAME"
    std::string rectangleUnit = {};  // the ad unit of 300 by 250
    std::string clickHostFragment = {};    // a link that holds this stays inside the promotion's web view
    std::string descriptorNamespace = {};  // ends in the runtime version that the publisher's pages are told
};

}  // namespace velmora
