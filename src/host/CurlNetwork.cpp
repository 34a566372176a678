/*
 * Runs HTTP downloads side by side on one curl multi handle, with no thread of its own. A request
 * becomes a Download that registers its easy handle with the shared Pool. Polling any Download
 * moves all of them on and files each finished one's result under its handle, where its owner's
 * next poll finds it. Nothing here locks, so the network and its transfers belong on one thread.
 */
#include "host/CurlNetwork.h"

#include "host/Owned.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

namespace host {

using engine::HttpRequest;
using engine::HttpResponse;
using std::chrono::steady_clock;

namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kLoopbackHosts = "localhost,127.0.0.0/8,::1";
constexpr int kFirstErrorStatus = 400;
// A page may name dozens of pictures; like a browser, the game asks for a few at a time.
constexpr long kConnectionsPerHost = 6;

// Setting the option replaces the player's own list, so that is carried over.
std::string hostsWithoutProxy()
{
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* own = std::getenv(variable))
            return own == std::string_view{"*"} ? own : std::string{kLoopbackHosts} + ',' + own;
    }
    return kLoopbackHosts;
}

}  // namespace

// The transfers under way, and how each has ended.
class CurlNetwork::Pool {
public:
    Pool() { curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost); }

    void add(CURL* easy)
    {
        const bool added = curl_multi_add_handle(multi_.get(), easy) == CURLM_OK;
        // A handle that could not be added will never get a message from curl, so its job starts
        // out as ended; otherwise its owner would poll forever.
        jobs_[easy] = {steady_clock::now(), added ? std::nullopt : std::optional{CURLE_FAILED_INIT}};
    }

    void remove(CURL* easy)
    {
        curl_multi_remove_handle(multi_.get(), easy);
        jobs_.erase(easy);
    }

    std::optional<CURLcode> resultOf(CURL* easy)
    {
        advance();
        return jobs_.at(easy).result;
    }

    void settle(std::chrono::milliseconds patience)
    {
        constexpr int kSliceMilliseconds = 10;
        // Age counts from when each job was added, not from this call: with a patience of 2000 ms,
        // a job begun 1500 ms ago is awaited for 500 ms more. One that is too old is merely no
        // longer waited for and stays in the pool.
        const auto isAwaited = [&](const auto& job) {
            return !job.second.result && steady_clock::now() - job.second.startedAt < patience;
        };
        for (advance(); std::ranges::any_of(jobs_, isAwaited); advance())
            curl_multi_poll(multi_.get(), nullptr, 0, kSliceMilliseconds, nullptr);
    }

private:
    struct Job {
        steady_clock::time_point startedAt;
        std::optional<CURLcode> result;
    };

    static CURLM* start()
    {
        // Being static, this runs once per process, however many pools are made.
        static const auto started = curl_global_init(CURL_GLOBAL_DEFAULT);
        return started == CURLE_OK ? curl_multi_init() : nullptr;
    }

    void advance()
    {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        // Messages come for whichever transfers have ended, not just the one being asked about.
        // The result is copied at once, as the message does not outlive later calls on the handle.
        while (const auto* message = curl_multi_info_read(multi_.get(), &count))
            jobs_.at(message->easy_handle).result = message->data.result;
    }

    Owned<CURLM, curl_multi_cleanup> multi_{start()};
    std::map<CURL*, Job> jobs_;
};

class CurlNetwork::Download : public engine::Transfer {
public:
    Download(std::shared_ptr<Pool> pool, const HttpRequest& request)
        : pool_(std::move(pool)), maxBytes_(request.maxBytes)
    {
        auto* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long{request.maxRedirects});
        // Curl reads 0 as no time limit at all, so a timeout that rounds down to 0, such as 0.0004
        // seconds, becomes 1 ms.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Velmora");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for its name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        // Curl keeps this address for as long as the transfer runs, which is why a Download can be
        // neither copied nor moved.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        pool_->add(easy);
    }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    // The handle must leave the pool before it is cleaned up, and members are destroyed only after
    // this body.
    ~Download() override { pool_->remove(easy_.get()); }

    std::optional<HttpResponse> poll() override
    {
        const auto result = pool_->resultOf(easy_.get());
        if (!result)
            return std::nullopt;
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // A 404 is a completed transfer to curl, so it keeps its body and gets the error "HTTP
        // status 404". A transfer that broke off loses the part that had arrived.
        return HttpResponse{errorOf(*result, status), static_cast<int>(status), info(CURLINFO_EFFECTIVE_URL),
                            info(CURLINFO_CONTENT_TYPE), *result == CURLE_OK ? body_ : ""};
    }

private:
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* self)
    {
        auto& download = *static_cast<Download*>(self);
        // Returning less than was offered makes curl end the transfer with CURLE_WRITE_ERROR,
        // which errorOf words as too large. With a limit of 100 and 90 bytes held, 10 more still
        // fit and 11 do not.
        if (download.body_.size() + size > download.maxBytes_)
            return 0;
        download.body_.append(data, size);
        return size;
    }

    static std::string errorOf(CURLcode result, long status)
    {
        if (result == CURLE_WRITE_ERROR)
            return "The answer is too large";
        if (result != CURLE_OK)
            return curl_easy_strerror(result);
        return status >= kFirstErrorStatus ? "HTTP status " + std::to_string(status) : "";
    }

    std::string info(CURLINFO which) const
    {
        // Stays null where the answer had no such value, such as no content type, and a string
        // must not be made from null.
        const char* text = nullptr;
        curl_easy_getinfo(easy_.get(), which, &text);
        return text ? text : "";
    }

    // Shared, so that the multi handle outlives the network object while a transfer is still held.
    std::shared_ptr<Pool> pool_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    std::size_t maxBytes_;
    std::string body_;
};

std::unique_ptr<engine::Transfer> CurlNetwork::get(const HttpRequest& request)
{
    if (!pool_)
        pool_ = std::make_shared<Pool>();
    return std::make_unique<Download>(pool_, request);
}

void CurlNetwork::settle(std::chrono::milliseconds patience)
{
    if (pool_)
        pool_->settle(patience);
}

}  // namespace host
