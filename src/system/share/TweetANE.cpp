/*
 * Opens the native extension once, in the constructor, and shares pictures through the context
 * kept from it. Without a context, sharing answers with a message. Exceptions end here too, traced
 * by the constructor and returned as text by tweet_img().
 */
#include "system/share/TweetANE.h"

#include "engine/Runtime.h"

namespace velmora {

TweetANE::TweetANE()
{
    auto& runtime = engine::runtime();
    try {
        context_ = runtime.ports.extensions.open(kIdentifier);
        if (!context_)
            return;
        // Connected first, so that a status raised during the call below is handled.
        statusHandler_ = context_->onStatus.connect([&runtime] { runtime.exit(0); });
        context_->call("adid_func", {"adid_init"});
    } catch (const std::exception& error) {
        runtime.ports.device.trace(std::string{"TweetANE: "} + error.what());
    }
}

std::string TweetANE::tweet_img(const std::string& text, const engine::Picture& picture)
{
    if (!context_)
        return "This device has no share extension";
    if (!picture)
        return "There is no picture to share";
    try {
        const auto pixels = picture->pixels();
        return context_->call(
            "tweet", {text, engine::runtime().ports.graphics.encodePng(pixels), pixels.width, pixels.height, "png"});
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace velmora
