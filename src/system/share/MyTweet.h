#pragma once

#include "system/share/TweetANE.h"

#include <string_view>

namespace velmora {

// Shares a text of the player's, headed by the game's name and followed by its store link. Nothing comes back to the
// caller, and no failure reaches it.
class MyTweet {
public:
    MyTweet(std::string_view domain, std::string_view appName, std::string_view appPrefix);

    // Through the native extension; on iOS and Windows through the publisher's share page, without the picture.
    void _send_for_image(std::string_view text, const engine::Picture& picture);

private:
    std::string message(std::string_view text) const;
    void _tw(const std::string& message) const;

    std::string domain_;
    std::string appName_;
    std::string storeLink_;
    TweetANE tweetANE_;
};

}  // namespace velmora
