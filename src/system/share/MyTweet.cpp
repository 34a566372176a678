/*
 * Builds the message to share and sends it through the native extension or, where that is not
 * used, through a web page.
 */
#include "system/share/MyTweet.h"

#include "common/MyUtil.h"
#include "system/Platform.h"
#include "system/PublisherPages.h"

namespace velmora {

MyTweet::MyTweet(std::string_view domain, std::string_view appName, std::string_view appPrefix)
    : domain_(domain), appName_(appName), storeLink_(MyUtil::webAddress(domain, "/tb-").append(appPrefix))
{
}

void MyTweet::_send_for_image(std::string_view text, const engine::Picture& picture)
{
    if (platform::isIOS() || platform::isWindows())
        _tw(message(text));
    else
        tweetANE_.tweet_img(message(text), picture);
}

std::string MyTweet::message(std::string_view text) const
{
    // Three lines: the game's name, the player's text, and "GooglePlay→" with the link, on iOS
    // too.
    return (appName_ + "\n").append(text).append("\nGooglePlay→").append(storeLink_);
}

void MyTweet::_tw(const std::string& message) const
{
    // The message travels as a query parameter, so this way carries text only.
    MyUtil::webOpen(MyUtil::webAddress(domain_, "/api_v1/tw_common.php", {{"in_msg", message}}));
}

}  // namespace velmora
