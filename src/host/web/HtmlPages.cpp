/*
 * Turns a web address into strips of pixels by alternating downloads with layout in a child
 * process. A load receives the page, then its resources, and hands everything as CBOR in shared
 * memory to the page program, which paints into a second shared memory and writes a CBOR report
 * into a third. A report that names wanted resources starts another round of downloads; one that
 * names none becomes the result. Loads move on when `poll` or `settle` is called, and register
 * with their `HtmlPages`, which must therefore outlive them.
 */
#include "host/web/HtmlPages.h"

#include "host/AssetFolder.h"
#include "host/web/PageLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
// These conversions stand in the namespace of their types because the JSON library finds them by
// argument-dependent lookup. `PageLayout` below holds such links, so its own conversion relies on
// them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PageLink, area, url)
}  // namespace engine

namespace host {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PageLayout, wanted, title, links, pixelWidth, pixelHeight)

using engine::Pixels;
using engine::WebPage;
using nlohmann::json;

namespace {

// The parent has to make the report's memory before the child knows how long the report will be,
// so the size is fixed.
constexpr std::size_t kReportBytes = 1 << 20;
constexpr const char* kPageProgram = "velmora-page";
// A page names style sheets, which name further sheets, which name pictures.
constexpr int kMaxRounds = 3;
// Strips become textures one by one as they scroll into sight.
constexpr int kStripRows = 256;

void writeReport(const PageLayout& layout, std::span<std::uint8_t> report)
{
    const auto bytes = json::to_cbor(layout);
    // The copy below has no bound of its own, so a report that is too long has to stop here.
    if (bytes.size() > report.size())
        throw std::length_error{"the report is too long"};
    std::ranges::copy(bytes, report.begin());
}

PageLayout readReport(std::span<const std::uint8_t> report)
{
    // The memory is longer than the report and zeros follow it. Strict parsing would take those
    // trailing bytes for an error.
    return json::from_cbor(report, /*strict=*/false);
}

// Bodies travel as bytes, not as JSON strings, because pictures are among them and a page need not
// be UTF-8.
json::binary_t binary(const std::string& text)
{
    return json::binary_t{{text.begin(), text.end()}};
}

std::string text(const json& binary)
{
    const auto& bytes = binary.get_binary();
    return {bytes.begin(), bytes.end()};
}

// The keys must match those that `decodeSource` reads, since `at` throws on one that is absent.
std::vector<std::uint8_t> encodeSource(const PageSource& source)
{
    json resources = json::object();
    for (const auto& [url, body] : source.resources)
        resources[url] = binary(body);
    const auto& request = source.request;
    return json::to_cbor({{"url", request.url},
                          {"width", request.width},
                          {"height", request.height},
                          {"density", request.density},
                          {"regularFont", source.regularFont.string()},
                          {"boldFont", source.boldFont.string()},
                          {"html", binary(source.html)},
                          {"resources", std::move(resources)},
                          {"mayAskFor", source.mayAskFor}});
}

PageSource decodeSource(std::span<const std::uint8_t> bytes)
{
    const auto all = json::from_cbor(bytes);
    PageSource source{.request = {.url = all.at("url"),
                                  .width = all.at("width"),
                                  .height = all.at("height"),
                                  .density = all.at("density")},
                      .regularFont = all.at("regularFont").get<std::string>(),
                      .boldFont = all.at("boldFont").get<std::string>(),
                      .html = text(all.at("html")),
                      .mayAskFor = all.at("mayAskFor")};
    for (const auto& [url, body] : all.at("resources").items())
        source.resources[url] = text(body);
    return source;
}

// Cuts the canvas into pictures of at most 256 rows, sized in the page's units. With a width of
// 600, 1200 columns and 600 rows, the strips have 256, 256 and 88 rows, a unit is 0.5, and the
// heights are 128, 128 and 44.
std::vector<engine::Picture> stripsOf(const std::shared_ptr<SharedMemory>& canvas, const PageLayout& layout, int width)
{
    const int columns = layout.pixelWidth;
    const auto rowBytes = static_cast<std::size_t>(columns) * Pixels::kChannels;
    // The numbers come from the child, so they are checked against the memory before anything is
    // read by them. The test of `columns` goes first and keeps the division from a zero divisor. A
    // negative height turns into a huge unsigned number and is refused too.
    if (columns <= 0 || static_cast<std::size_t>(layout.pixelHeight) > canvas->bytes().size() / rowBytes)
        throw std::runtime_error{"The page's picture is damaged"};

    std::vector<engine::Picture> strips;
    for (int top = 0; top < layout.pixelHeight; top += kStripRows) {
        const int rows = std::min(kStripRows, layout.pixelHeight - top);
        // The closure holds its own reference to the canvas, so the memory lives until the last
        // strip's closure is gone, even if the load ended long before. Pixels are copied when the
        // closure is called, not here.
        const auto copy = [=] {
            Pixels pixels{columns, rows};
            std::copy_n(&canvas->bytes()[top * rowBytes], pixels.rgba.size(), pixels.rgba.data());
            return pixels;
        };
        const double unit = static_cast<double>(width) / columns;
        strips.push_back(std::make_shared<engine::Image>(
            engine::Image{"", static_cast<double>(width), rows * unit, columns, rows, copy, /*standalone=*/true}));
    }
    return strips;
}

}  // namespace

// Downloads the page; then lays it out and downloads what the layout found missing, in turn, until nothing is.
class HtmlPages::Load : public engine::PageLoad {
public:
    Load(HtmlPages& owner, const engine::PageRequest& request)
        : owner_(owner),
          limits_(owner.limits_), source_{request, owner.assets_.fontFile(false), owner.assets_.fontFile(true)},
          pageDownload_(owner.network_.get({.url = request.url, .maxBytes = limits_.pageBytes}))
    {
        owner_.loads_.push_back(this);
    }
    // The owner keeps a plain pointer to this object, so it must not be copied.
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    ~Load() override { std::erase(owner_.loads_, this); }

    std::optional<WebPage> poll() override
    {
        advance();
        return result_;
    }

    // Waits for each layout instead of returning while it runs, and stops once the load has a
    // result or depends on the network. A layout that wants two pictures raises `rounds_` from 0
    // to 1, which gives true; while the page itself is still downloading the answer is false.
    bool settle()
    {
        const int before = rounds_;
        for (advance(); layout_ && !result_; advance())
            layout_->wait();
        return rounds_ != before;
    }

private:
    // Takes one step without waiting. An exception from any step becomes the result, so a failed
    // load reports its error through `poll`, and once there is a result nothing runs again.
    void advance()
    {
        if (result_)
            return;
        try {
            if (layout_)
                finishLayout();
            else if (receivePage() && receiveResources())
                beginLayout();
        } catch (const std::exception& error) {
            result_ = WebPage{.error = error.what()};
        }
    }

    bool receivePage()
    {
        if (auto response = pageDownload_ ? pageDownload_->poll() : std::nullopt) {
            // An empty pointer is the mark that the page has arrived, so later calls pass straight
            // through.
            pageDownload_.reset();
            if (!response->ok())
                throw std::runtime_error{response->error};
            // Redirects may have led elsewhere, and relative addresses in the page are resolved
            // against this one.
            source_.request.url = response->url;
            source_.html = std::move(response->body);
        }
        return !pageDownload_;
    }

    bool receiveResources()
    {
        std::erase_if(downloads_, [this](const auto& download) {
            auto response = download.second->poll();
            // A failed resource is stored as an empty body. It then counts as present, and the
            // next layout does not ask for it again.
            if (response)
                source_.resources[download.first] = response->ok() ? std::move(response->body) : "";
            return response.has_value();
        });
        return downloads_.empty();
    }

    void beginLayout()
    {
        // With 48 allowed and 10 stored, the layout may ask for 38 more. After three rounds it may
        // ask for none, so its report wants nothing and the load ends with what it has.
        source_.mayAskFor = rounds_ < kMaxRounds ? limits_.resources - source_.resources.size() : 0;
        const auto bytes = encodeSource(source_);
        // Exactly as long as the data, because `decodeSource` parses strictly and would reject
        // bytes after the end.
        const SharedMemory source{bytes.size()};
        std::ranges::copy(bytes, source.bytes().begin());
        report_.emplace(kReportBytes);
        canvas_ = std::make_shared<SharedMemory>(limits_.pixels * Pixels::kChannels);
        // `layOutHandedPage` takes the files by position, so both must keep this order.
        const int files[] = {source.file(), canvas_->file(), report_->file()};
        layout_.emplace(besideThisProgram(kPageProgram), files, limits_.layout);
    }

    void finishLayout()
    {
        const auto succeeded = layout_->poll();
        if (!succeeded)
            return;
        // Cleared before anything can throw or return: an empty `layout_` sends `advance` back to
        // the downloads and lets `settle` leave its loop.
        layout_.reset();
        if (!*succeeded)
            throw std::runtime_error{"The page cannot be laid out"};

        auto layout = readReport(report_->bytes());
        if (layout.wanted.empty()) {
            result_ = {.url = source_.request.url,
                       .title = std::move(layout.title),
                       .strips = stripsOf(canvas_, layout, source_.request.width),
                       .links = std::move(layout.links)};
            return;
        }
        ++rounds_;
        for (const auto& url : layout.wanted)
            downloads_[url] = owner_.network_.get({url, limits_.resourceSeconds, limits_.resourceBytes});
    }

    HtmlPages& owner_;
    const PageLimits& limits_;
    PageSource source_;
    std::unique_ptr<engine::Transfer> pageDownload_;
    std::map<std::string, std::unique_ptr<engine::Transfer>> downloads_;
    int rounds_ = 0;
    std::optional<SharedMemory> report_;
    std::shared_ptr<SharedMemory> canvas_;
    std::optional<ChildProcess> layout_;
    std::optional<WebPage> result_;
};

HtmlPages::HtmlPages(engine::Network& network, const AssetFolder& assets, const PageLimits& limits)
    : network_(network), assets_(assets), limits_(limits)
{
}

// The child's side of `beginLayout`. `begin` has to run first, as it takes on the limits before
// any of the page is parsed. An exception leaves the report unwritten.
void layOutHandedPage(int argc, const char* const* argv)
{
    const auto files = ChildProcess::begin(argc, argv);
    if (files.size() != 3)
        throw std::invalid_argument{"a page's process takes its source, its canvas and its report"};
    const auto source = SharedMemory::inherited(files[0]);
    const auto canvas = SharedMemory::inherited(files[1]);
    const auto report = SharedMemory::inherited(files[2]);
    writeReport(layOutPage(decodeSource(source.bytes()), canvas.bytes()), report.bytes());
}

std::unique_ptr<engine::PageLoad> HtmlPages::load(const engine::PageRequest& request)
{
    return std::make_unique<Load>(*this, request);
}

bool HtmlPages::settle()
{
    // Counting visits every load. A search for the first true answer would stop there and leave
    // the later loads unsettled.
    return std::ranges::count_if(loads_, &Load::settle) > 0;
}

}  // namespace host
