#pragma once

#include "drive/Driver.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace velmora::test {

class WebServer;

// The publisher's web host on the loopback address. It serves the samples of tests/pages/ as its three pages and under
// /pages/, and the game's own pictures under /pictures/; it accepts the install report and knows nothing else.
class Publisher {
public:
    static constexpr const char* kPromotion = "/app_cm/300x250_disp_ver2.php";
    static constexpr const char* kOtherApps = "/prof/index_ver3.php";
    static constexpr const char* kFeed = "/ad/feed.php";
    static constexpr const char* kInstall = "/install/vesk_install.php";

    struct Answer {
        std::string body = {};
        int status = 200;
        std::string redirect = {};
        bool hangs = false;  // until the path is given another answer
    };
    static Answer titled(const std::string& title, const std::string& body = {});

    Publisher();
    ~Publisher();

    void answer(const std::string& path, Answer answer);
    // The queries that the path has been asked with.
    std::vector<std::string> queries(const std::string& path) const;

    std::string url(const std::string& path) const;
    // For a game that talks to this host.
    drive::Options options(drive::Options others = {}) const;

private:
    Answer serve(const std::string& path, const std::string& target);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, std::vector<std::string>> queries_;
    bool closing_ = false;
    std::unique_ptr<WebServer> server_;
};

}  // namespace velmora::test
