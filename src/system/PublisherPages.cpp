/*
 * Builds web addresses from host, path and query, and opens the publisher's pages through them.
 */
#include "system/PublisherPages.h"

#include "common/MyUtil.h"
#include "system/Main.h"

namespace velmora::MyUtil {

std::string webAddress(std::string_view host, std::string_view path, Query query)
{
    auto address = std::string{"http://"}.append(host).append(path);
    // The first pair gets "?" and the later ones "&": a=1 and b=2 give ?a=1&b=2. Only values are
    // escaped, so keys must already be fit for a URL.
    for (const char* separator = "?"; const auto& [key, value] : query)
        address.append(std::exchange(separator, "&")).append(key).append("=").append(escapeUrl(value));
    return address;
}

std::string publisherAddress(std::string_view path, Query query)
{
    return webAddress(Main::getInstance().settings.publisherHost, path, query);
}

void _review()
{
    webOpen(publisherAddress("/api_v1/review.php", {{"app_id", std::to_string(Main::appID)}}));
}

void _line(std::string_view text)
{
    const auto storeLink = publisherAddress("/tb-").append(Main::appPrefix);
    // The message may hold line breaks and a whole address, since webAddress escapes it as one
    // value.
    const auto message = std::string{Main::appName}.append("\n").append(text).append("\nアプリ→").append(storeLink);
    webOpen(publisherAddress("/api_v1/line_ver2.php", {{"in_msg", message}}));
}

void _fb(std::string_view text)
{
    webOpen(publisherAddress(
        "/api_v1/fb.php", {{"app_id", std::to_string(Main::appID)}, {"fb_ins", "1"}, {"in_msg", std::string{text}}}));
}

}  // namespace velmora::MyUtil
