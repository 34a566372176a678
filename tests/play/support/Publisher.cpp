/*
 * Answers the game's web requests from a table that a test can change while the game runs.
 * Requests arrive on the server's threads and changes on the test's, so one mutex guards the
 * answers, the recorded queries and the closing flag. A path without an entry falls back to the
 * sample files and then to a 404. A hanging answer holds its request until that path gets another
 * answer or the object is destroyed.
 */
#include "play/support/Publisher.h"

#include "host/Files.h"
#include "play/support/WebServer.h"

namespace velmora::test {

namespace {

std::optional<std::string> sampleAt(const std::string& path)
{
    if (path.starts_with("/pages/"))
        return host::readFile(VELMORA_SOURCE_DIR "/tests" + path);
    const auto png = host::readFile(VELMORA_ASSETS_DIR + path + ".png");
    return png ? png : host::readFile(VELMORA_ASSETS_DIR + path + ".jpg");
}

}  // namespace

Publisher::Answer Publisher::titled(const std::string& title, const std::string& body)
{
    return {"<title>" + title + "</title><body style='margin: 0'>" + body};
}

Publisher::Publisher()
    : answers_{{kPromotion, {sampleAt("/pages/promotion.html").value()}},
               {kOtherApps, {sampleAt("/pages/apps.html").value()}},
               {kFeed, {sampleAt("/pages/feed.html").value()}},
               {kInstall, {}}}
{
    // The server starts only after the answers are filled in, as requests may come from here on.
    server_ = std::make_unique<WebServer>([this](httplib::Server& routes) {
        routes.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const auto answer = serve(request.path, request.target);
            response.status = answer.status;
            response.body = answer.body;
            if (!answer.redirect.empty())
                response.set_redirect(answer.redirect);
        });
    });
}

Publisher::~Publisher()
{
    // Wakes the hanging requests before the members go. The server is declared last and so
    // destroyed first, while the mutex and the tables that its handlers use still exist.
    const std::lock_guard lock{mutex_};
    closing_ = true;
    changed_.notify_all();
}

Publisher::Answer Publisher::serve(const std::string& path, const std::string& target)
{
    std::unique_lock lock{mutex_};
    // "/ad/feed.php?a=1" is recorded as "a=1". Without a question mark, find gives npos, and
    // adding 1 wraps to 0, so the whole target is recorded.
    queries_[path].push_back(target.substr(target.find('?') + 1));
    if (!answers_.contains(path)) {
        const auto sample = sampleAt(path);
        return sample ? Answer{*sample} : Answer{.status = 404};
    }
    // Waiting releases the mutex, so a new answer can get in. The entry is looked up afresh at
    // each wake-up, and the copy returned is the latest one.
    changed_.wait(lock, [&] { return closing_ || !answers_[path].hangs; });
    return answers_[path];
}

void Publisher::answer(const std::string& path, Answer answer)
{
    const std::lock_guard lock{mutex_};
    answers_[path] = std::move(answer);
    changed_.notify_all();
}

std::vector<std::string> Publisher::queries(const std::string& path) const
{
    const std::lock_guard lock{mutex_};
    const auto found = queries_.find(path);
    return found == queries_.end() ? std::vector<std::string>{} : found->second;
}

std::string Publisher::url(const std::string& path) const
{
    return server_->url(path);
}

drive::Options Publisher::options(drive::Options others) const
{
    others.host = server_->host();
    return others;
}

}  // namespace velmora::test
