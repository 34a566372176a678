#include "host/Textures.h"

#include "host/ForkGuard.h"
#include "host/PictureFile.h"
#include "host/Raster.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <future>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace host {

using engine::Image;
using engine::Pixels;

namespace {

constexpr int kPageSize = 2048;
constexpr int kPageLevels = 4;
// A cell is whole texels on the smallest level, and its margin half of one, so no level bleeds into a neighbour.
constexpr int kCellGrid = 1 << (kPageLevels - 1);
constexpr int kCellMargin = kCellGrid / 2;
constexpr int kMaxAtlasSide = 640;
constexpr int kMaxAtlasArea = 272 * 272;
constexpr std::ptrdiff_t kMaxDecoders = 4;
// So many pixels of hidden pictures are decoded in a frame: about one backdrop.
constexpr int kPixelsAhead = 2'000'000;
// A hidden picture larger than this would make a long frame alone, so it is decoded beside the frames, one at a time.
constexpr int kPixelsApart = kPixelsAhead / 2;
// Pictures on other pages cannot share a draw call, so the atlas keeps to one page where it can.
constexpr std::size_t kMaxPages = 1;

constexpr std::size_t bytesWithLevels(int width, int height)
{
    return static_cast<std::size_t>(width) * height * Pixels::kChannels * 4 / 3;
}

constexpr std::size_t kPageBytes = bytesWithLevels(kPageSize, kPageSize);
// The atlas never holds a third page: its second lasts only until what is shown has moved beside the newest.
constexpr std::size_t kMostAtlasPages = 2;
// What large pictures keep when the atlas is at its largest.
constexpr std::size_t kLeastForLargePictures = std::size_t{70} << 20;
// For the atlas and large pictures together: the atlas takes what it needs, and large pictures the rest.
constexpr std::size_t kBudget = kLeastForLargePictures + kMostAtlasPages * kPageBytes;

bool suitsAtlas(const Image& image, glm::ivec2 size)
{
    return !image.standalone && std::max(size.x, size.y) <= kMaxAtlasSide && size.x * size.y <= kMaxAtlasArea;
}

glm::ivec2 sizeAtWidth(glm::ivec2 full, int width)
{
    return width < full.x ? glm::ivec2{width, std::max((full.y * width + full.x / 2) / full.x, 1)} : full;
}

int cellSide(int pixels)
{
    return (pixels + 2 * kCellMargin + kCellGrid - 1) / kCellGrid * kCellGrid;
}

void allocateStorage(const gl::Texture& texture, int levels, int width, int height)
{
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void fillLevels(const gl::Texture& texture, glm::ivec2 corner, const std::vector<Pixels>& levels)
{
    glBindTexture(GL_TEXTURE_2D, texture.name());
    for (int level = 0; const auto& pixels : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, pixels.width, pixels.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
        ++level;
    }
}

std::vector<Pixels> mipmaps(Pixels pixels, std::size_t count)
{
    std::vector<Pixels> levels;
    levels.push_back(std::move(pixels));
    while (levels.size() < count) {
        const auto& last = levels.back();
        levels.push_back(reduced(last, std::max(last.width / 2, 1), std::max(last.height / 2, 1)));
    }
    return levels;
}

constexpr double kMostForHalf = 0.535;  // up to here the shaders read the second level

// The library's pictures are made for dense screens. On others their largest level is not read unless they are
// enlarged. It goes by their own size too, so that one that grows from nothing is not decoded twice.
bool needsOnlyHalf(const Image& image, double magnification, double density)
{
    return !image.name.empty() && image.pixelWidth % 2 == 0 && image.pixelHeight % 2 == 0 &&
           std::max(magnification, image.width * density / image.pixelWidth) <= kMostForHalf;
}

// The mipmap level that the shaders read where one texel covers so many pixels of the target.
int levelRead(double magnification)
{
    constexpr int kDeepest = 15;
    int level = 0;
    while (level < kDeepest && magnification <= kMostForHalf / (1 << level))
        ++level;
    return level;
}

// A large picture drawn small enough to fit the atlas: the level of its texture that a copy there would begin with,
// or 0. The copy's first three levels are exact halvings, so they hold the same texels as the texture's; all that the
// frame reads must lie among them. Near a boundary the sampler might judge a step differently, hence the slack.
int shrinkForAtlas(const Image& image, glm::ivec2 size, int levels, glm::dvec2 magnifications)
{
    constexpr double kSlack = 1.1;
    constexpr int kExactLevels = 3;
    const double perTexel = static_cast<double>(image.pixelWidth) / size.x;
    if (magnifications.x <= 0)
        return 0;
    const int finest = levelRead(magnifications.y * perTexel * kSlack);
    const int coarsest = levelRead(magnifications.x * perTexel / kSlack);
    for (int shrink = std::max(1, coarsest - kExactLevels + 1); shrink <= finest && shrink < levels; ++shrink) {
        const int exact = 1 << (shrink + kExactLevels - 1);
        if (size.x % exact != 0 || size.y % exact != 0)
            return 0;
        if (suitsAtlas(image, size >> shrink))
            return shrink;
    }
    return 0;
}

// Reads from a level of a texture while it lives, then from what was read before.
class LevelReader {
public:
    LevelReader() : before_(readBinding()) { glBindFramebuffer(GL_READ_FRAMEBUFFER, source_.name()); }
    LevelReader(const LevelReader&) = delete;
    LevelReader& operator=(const LevelReader&) = delete;
    ~LevelReader() { glBindFramebuffer(GL_READ_FRAMEBUFFER, before_); }

    void readFrom(GLuint texture, int level) const
    {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    }

private:
    static GLuint readBinding()
    {
        GLint binding = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &binding);
        return static_cast<GLuint>(binding);
    }

    GLuint before_;
    gl::Framebuffer source_;
};

// Its rows in the order of its texels, which is the order in which they were given.
Pixels readLevel(const gl::Texture& texture, int level, glm::ivec2 size)
{
    const LevelReader reader;
    reader.readFrom(texture.name(), level);
    Pixels pixels{size.x, size.y};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

int widthNeeded(const Textures::Use& use, double density)
{
    const auto& image = *use.picture;
    const int full = std::max(image.pixelWidth, 1);
    if (image.width < engine::kStageWidth || image.height < engine::kStageHeight)
        return needsOnlyHalf(image, use.magnification, density) ? full / 2 : full;
    // A backdrop is shown at its own size, so pixels beyond the target's density would only cost memory and time.
    // In steps, so that dragging the window's edge does not decode it at every frame.
    constexpr double kStep = 0.25;
    return std::min(full, static_cast<int>(std::ceil(image.width * std::ceil(density / kStep) * kStep)));
}

Pixels pixelsAtWidth(const Image& image, int width)
{
    if (const auto* file = image.pixels.target<PictureFile>())
        return file->read(sizeAtWidth(file->size, width));
    auto pixels = image.pixels();
    if (pixels.rgba.empty())
        return {1, 1};
    const auto size = sizeAtWidth({pixels.width, pixels.height}, width);
    return size.x < pixels.width ? reduced(pixels, size.x, size.y) : std::move(pixels);
}

// Left to itself the allocator learns to keep freed blocks of a picture's size, and the heap grows full of holes.
// The graphics driver gains too: it allocates at every change of state between draw calls, and under the allocator's
// own limits each such block went back to the system and came again, which made a change cost six times as much.
void giveLargeBlocksBack()
{
#ifdef __GLIBC__
    constexpr int kLargeBlock = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * kLargeBlock);
#endif
}

}  // namespace

// A picture on its way to a texture. Preparing it needs no OpenGL, so any thread may do that.
struct Textures::Upload {
    void prepare()
    {
        auto pixels = pixelsAtWidth(*picture, width);
        size = {pixels.width, pixels.height};
        coverage = Coverage{pixels};
        if (suitsAtlas(*picture, size))
            levels = mipmaps(extended(pixels, kCellMargin, cellSide(size.x), cellSide(size.y)), kPageLevels);
        else
            levels = mipmaps(std::move(pixels), std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    }

    engine::Picture picture;
    int width;
    glm::ivec2 size{};
    Coverage coverage = {};
    std::vector<Pixels> levels = {};
};

namespace {

Textures::Placement placeInAtlas(GLuint texture, glm::ivec2 corner, glm::ivec2 size)
{
    const auto from = engine::Point{corner + kCellMargin} / double{kPageSize};
    const auto extent = engine::Point{size} / double{kPageSize};
    return {texture, {from.x, from.y, extent.x, extent.y}};
}

}  // namespace

Textures::Page::Page()
{
    allocateStorage(texture, kPageLevels, kPageSize, kPageSize);
}

std::optional<glm::ivec2> Textures::Page::allocate(int width, int height)
{
    const auto findShelf = [&](int tallest) {
        return std::ranges::find_if(shelves, [&](const Shelf& row) {
            return row.height >= height && row.height <= tallest && row.used + width <= kPageSize;
        });
    };
    // A new shelf is a little taller than its first cell, so that few kinds of shelf serve all heights.
    const int roomy = height + height / 4 / kCellGrid * kCellGrid;
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    auto shelf = findShelf(height * 3 / 2);
    if (shelf == shelves.end())
        shelf = top + roomy <= kPageSize ? shelves.insert(shelf, {top, roomy, 0}) : findShelf(kPageSize);
    if (shelf == shelves.end())
        return std::nullopt;
    shelf->used += width;
    return glm::ivec2{shelf->used - width, shelf->top};
}

// A large hidden picture on its way.
struct Textures::Ahead {
    Upload upload;
    std::future<void> prepared = {};
};

Textures::Textures()
{
    giveLargeBlocksBack();
}

Textures::~Textures() = default;

bool Textures::beginFrame(std::span<const Use> uses, double density)
{
    // This also frees the key, for another picture may come to lie at a dead one's address.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
    trimAtlas(uses);
    ++frame_;

    auto arrived = arrivedAhead();
    std::vector<Upload> missing;
    int pixelsAhead = 0;
    for (const auto& use : uses) {
        auto& entry = entries_[use.picture.get()];
        entry.lastFrame = frame_;
        const int width = widthNeeded(use, density);
        const auto isWideEnough = [&](const Upload& upload) {
            return upload.picture == use.picture && upload.width >= width;
        };
        if (entry.width >= width || std::ranges::any_of(arrived, isWideEnough))
            continue;
        const auto pixels = use.picture->pixelWidth * use.picture->pixelHeight;
        if (const auto coming =
                std::ranges::find_if(ahead_, [&](const Ahead& one) { return isWideEnough(one.upload); });
            coming != ahead_.end()) {
            // One that is shown cannot wait for the next frame.
            if (!use.hidden) {
                coming->prepared.get();
                arrived.push_back(std::move(coming->upload));
                ahead_.erase(coming);
            }
            continue;
        }
        if (const auto known = std::ranges::find(missing, use.picture, &Upload::picture); known != missing.end())
            known->width = std::max(known->width, width);
        else if (use.hidden && pixels > kPixelsApart) {
            if (ahead_.empty())
                startAhead(use.picture, width);
        } else if (!use.hidden || pixelsAhead < kPixelsAhead) {
            missing.push_back({use.picture, width});
            pixelsAhead += pixels;
        }
    }
    // The largest go first, so that the decoders end at about the same time.
    std::ranges::stable_sort(missing, std::greater{}, [](const Upload& one) { return one.picture->pixelHeight; });
    // Room is made first, so that the new pictures can take the memory of the old ones.
    std::size_t arriving = 0;
    for (const auto& uploads : {std::span{missing}, std::span{arrived}}) {
        for (const auto& upload : uploads) {
            const auto size = sizeAtWidth({upload.picture->pixelWidth, upload.picture->pixelHeight}, upload.width);
            arriving += suitsAtlas(*upload.picture, size) ? 0 : bytesWithLevels(size.x, size.y);
        }
    }
    trimOwnTextures(arriving);
    load(missing);
    add(arrived);
    placeMiniatures(uses);
    return !missing.empty() || !arrived.empty();
}

const Textures::Placement& Textures::placement(const engine::Picture& picture) const
{
    const auto& entry = entries_.at(picture.get());
    return entry.drawsMiniature ? entries_.at(entry.miniature.get()).placement : entry.placement;
}

// A large picture among small ones would need calls of its own between theirs. Drawn small enough, it is drawn from a
// copy in the atlas of the levels that are read, made from its texture in the frame after it arrives, and kept while
// it is drawn so small. The copy is read back, not decoded again, and the picture keeps its texture, so that it can
// grow again at once.
void Textures::placeMiniatures(std::span<const Use> uses)
{
    magnifications_.clear();
    for (const auto& use : uses) {
        entries_.at(use.picture.get()).drawsMiniature = false;
        if (use.hidden)
            continue;
        auto& range =
            magnifications_.try_emplace(use.picture.get(), use.leastMagnification, use.magnification).first->second;
        range = {std::min(range.x, use.leastMagnification), std::max(range.y, use.magnification)};
    }
    std::vector<Upload> copies;
    for (const auto& [image, magnifications] : magnifications_) {
        auto& entry = entries_.at(image);
        if (!entry.own || entry.arrival == frame_)
            continue;
        const int shrink = shrinkForAtlas(*image, entry.ownSize, entry.ownLevels, magnifications);
        if (shrink == 0)
            continue;
        entry.drawsMiniature = true;
        if (hasMiniature(entry, shrink))
            continue;
        auto pixels = readLevel(*entry.own, shrink, entry.ownSize >> shrink);
        const int width = pixels.width;
        entry.miniature = engine::makePicture(std::move(pixels));
        entry.shrink = shrink;
        copies.push_back({entry.miniature, width});
    }
    for (auto& copy : copies)
        copy.prepare();
    add(copies);
}

// The atlas may have started afresh, or moved what it showed to a page without it.
bool Textures::hasMiniature(const Entry& entry, int shrink) const
{
    if (!entry.miniature || entry.shrink != shrink)
        return false;
    const auto found = entries_.find(entry.miniature.get());
    return found != entries_.end() && found->second.width > 0;
}

// Those that have been overtaken by a larger upload are dropped.
std::vector<Textures::Upload> Textures::arrivedAhead()
{
    std::vector<Upload> arrived;
    for (auto one = ahead_.begin(); one != ahead_.end();) {
        if (one->prepared.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
            ++one;
            continue;
        }
        one->prepared.get();
        const auto known = entries_.find(one->upload.picture.get());
        if (known == entries_.end() || known->second.width < one->upload.width)
            arrived.push_back(std::move(one->upload));
        one = ahead_.erase(one);
    }
    return arrived;
}

void Textures::startAhead(const engine::Picture& picture, int width)
{
    auto& ahead = ahead_.emplace_back(Ahead{{picture, width}});
    ahead.prepared = std::async(std::launch::async, [&upload = ahead.upload] {
        const ForkGuard working;
        upload.prepare();
#ifdef __GLIBC__
        // What the decoder left in this thread's own heap would otherwise stay with the process.
        malloc_trim(0);
#endif
    });
}

// A new screen brings all its pictures in one frame, so several threads decode them.
void Textures::load(std::span<Upload> uploads)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto index = next++; index < uploads.size(); index = next++)
            uploads[index].prepare();
    };
    const auto fromFiles = std::ranges::count_if(uploads, [](const Upload& one) { return !one.picture->name.empty(); });
    std::vector<std::future<void>> workers;
    while (std::ssize(workers) + 1 < std::min(fromFiles, kMaxDecoders))
        workers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& worker : workers)
        worker.get();
    add(uploads);
}

void Textures::add(std::span<Upload> uploads)
{
    for (auto& upload : uploads) {
        auto& entry = entries_[upload.picture.get()];
        entry.lastFrame = frame_;
        if (suitsAtlas(*upload.picture, upload.size))
            addToAtlas(entry, upload);
        else
            addAlone(entry, upload);
        entry.picture = upload.picture;
        entry.width = upload.width;
        entry.arrival = frame_;
        entry.coverage = std::move(upload.coverage);
        upload.levels.clear();
    }
}

void Textures::addToAtlas(Entry& entry, const Upload& upload)
{
    const auto& cell = upload.levels.front();
    auto corner = pages_.empty() ? std::nullopt : pages_.back().allocate(cell.width, cell.height);
    if (!corner) {
        if (pages_.empty())
            atlasBegun_ = frame_;
        atlasGrown_ = frame_;
        trimOwnTextures(kPageBytes);
        pages_.emplace_back();
        corner = pages_.back().allocate(cell.width, cell.height);
    }
    fillLevels(pages_.back().texture, corner.value(), upload.levels);
    entry.cell = {*corner, cell.width, cell.height};
    entry.placement = placeInAtlas(pages_.back().texture.name(), *corner, upload.size);
}

void Textures::addAlone(Entry& entry, const Upload& upload)
{
    entry.own = std::make_unique<gl::Texture>();
    entry.ownBytes = bytesWithLevels(upload.size.x, upload.size.y);
    entry.ownSize = upload.size;
    entry.ownLevels = static_cast<int>(upload.levels.size());
    entry.placement = {.texture = entry.own->name(), .opaque = upload.coverage.isSolid()};
    allocateStorage(*entry.own, static_cast<int>(upload.levels.size()), upload.size.x, upload.size.y);
    fillLevels(*entry.own, {0, 0}, upload.levels);
}

// An overgrown atlas starts afresh with what the screen shows now, unless one frame alone has filled it. What is shown
// is copied to the newest page, beside what lies there already, which is quicker than decoding it again and needs no
// third page; if it does not fit there, all that is shown goes to a new page, and only if it does not fit there
// either is all decoded again. The pages that it empties give their memory back to large pictures.
void Textures::trimAtlas(std::span<const Use> uses)
{
    if (pages_.size() <= kMaxPages || atlasGrown_ == atlasBegun_ || moveToOnePage(uses))
        return;
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.own; });
    pages_.clear();
}

bool Textures::moveToOnePage(std::span<const Use> uses)
{
    std::vector<Entry*> shown;
    for (const auto& use : uses) {
        const auto found = entries_.find(use.picture.get());
        if (found == entries_.end())
            continue;
        if (!found->second.own && found->second.width > 0)
            shown.push_back(&found->second);
        if (const auto& miniature = found->second.miniature;
            miniature && hasMiniature(found->second, found->second.shrink))
            shown.push_back(&entries_.at(miniature.get()));
    }
    std::ranges::sort(shown);
    shown.erase(std::ranges::unique(shown).begin(), shown.end());

    const auto onPage = [](const Entry& entry, const Page& page) {
        return !entry.own && entry.placement.texture == page.texture.name();
    };
    auto& newest = pages_.back();
    std::vector<Entry*> elsewhere;
    std::ranges::copy_if(shown, std::back_inserter(elsewhere),
                         [&](const Entry* entry) { return !onPage(*entry, newest); });
    if (!copyToPage(elsewhere, newest)) {
        pages_.emplace_back();
        if (!copyToPage(shown, pages_.back())) {
            pages_.pop_back();
            return false;
        }
    }
    const auto& kept = pages_.back();
    std::erase_if(entries_, [&](const auto& entry) {
        return !entry.second.own && !onPage(entry.second, kept) && !std::ranges::binary_search(shown, &entry.second);
    });
    pages_.erase(pages_.begin(), std::prev(pages_.end()));
    atlasBegun_ = atlasGrown_ = frame_;
    return true;
}

// Either all of them find room on the page and move there, or none does.
bool Textures::copyToPage(std::span<Entry* const> entries, Page& page)
{
    const auto shelves = page.shelves;
    std::vector<glm::ivec2> corners;
    for (const auto* entry : entries) {
        const auto corner = page.allocate(entry->cell.z, entry->cell.w);
        if (!corner) {
            page.shelves = shelves;
            return false;
        }
        corners.push_back(*corner);
    }
    if (entries.empty())
        return true;

    {
        const LevelReader reader;
        glBindTexture(GL_TEXTURE_2D, page.texture.name());
        for (int level = 0; level < kPageLevels; ++level) {
            for (std::size_t index = 0; index < entries.size(); ++index) {
                const auto& cell = entries[index]->cell;
                reader.readFrom(entries[index]->placement.texture, level);
                glCopyTexSubImage2D(GL_TEXTURE_2D, level, corners[index].x >> level, corners[index].y >> level,
                                    cell.x >> level, cell.y >> level, cell.z >> level, cell.w >> level);
            }
        }
    }

    for (std::size_t index = 0; index < entries.size(); ++index) {
        auto& entry = *entries[index];
        const glm::ivec2 size{std::lround(entry.placement.area.width * kPageSize),
                              std::lround(entry.placement.area.height * kPageSize)};
        entry.cell = {corners[index], entry.cell.z, entry.cell.w};
        entry.placement = placeInAtlas(page.texture.name(), corners[index], size);
    }
    return true;
}

void Textures::trimOwnTextures(std::size_t arriving)
{
    const auto age = [this](const auto& entry) { return entry.second.own ? frame_ - entry.second.lastFrame : 0; };
    while (bytes() + arriving > kBudget) {
        const auto oldest = std::ranges::max_element(entries_, {}, age);
        if (age(*oldest) == 0)
            return;
        entries_.erase(oldest);
    }
}

const Coverage* Textures::coverage(const engine::Picture& picture) const
{
    const auto found = entries_.find(picture.get());
    return found != entries_.end() && !found->second.picture.expired() ? &found->second.coverage : nullptr;
}

std::size_t Textures::ownBytes() const
{
    std::size_t sum = 0;
    for (const auto& [image, entry] : entries_)
        sum += entry.ownBytes;
    return sum;
}

std::size_t Textures::bytes() const
{
    return ownBytes() + pages_.size() * kPageBytes;
}

}  // namespace host
