#pragma once

#include "engine/Ports.h"

namespace velmora {

// The wrapper of the native share extension. Nothing in it throws, and it also stands where the extension is missing.
// A status event from the native side ends the application.
class TweetANE {
public:
    static constexpr std::string_view kIdentifier = "ane.tamberlo.tweet.TweetANE";

    TweetANE();

    // The native side's answer, or the message of what went wrong.
    std::string tweet_img(const std::string& text, const engine::Picture& picture);

private:
    std::shared_ptr<engine::Extension> context_;
    engine::Connection statusHandler_;
};

}  // namespace velmora
