/*
 * Sends one request to the install page and marks the store once the answer is ok; a failed
 * request leaves the mark unset.
 */
#include "system/MyDB.h"

#include "common/MyUtil.h"
#include "engine/Runtime.h"
#include "engine/Store.h"
#include "system/PublisherPages.h"

namespace velmora {

void MyDB::_install(std::string_view host, std::string_view appPrefix, engine::Store& so, PlatformCode os)
{
    constexpr int kLargestCacheBuster = 99999;
    const auto url = MyUtil::webAddress(host, std::string{"/install/"}.append(appPrefix).append("_install.php"),
                                        {{"ram", std::to_string(MyUtil::xGetRandom(1, kLargestCacheBuster))},
                                         {"os", std::to_string(static_cast<int>(os))}});
    // The callback holds so by reference, so the store must outlive the request.
    myLoader_ = engine::runtime().fetch({url}, [&so](const engine::HttpResponse& response) {
        if (!response.ok())
            return;
        so.set(kReportedKey, 1.0);
        so.flush();
    });
}

}  // namespace velmora
