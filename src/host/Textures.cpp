#include "host/Textures.h"

#include "host/Raster.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <future>
#include <utility>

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
constexpr std::size_t kMaxPages = 2;
constexpr std::size_t kOwnBudget = std::size_t{40} << 20;

constexpr std::size_t bytesWithLevels(int width, int height)
{
    return static_cast<std::size_t>(width) * height * Pixels::kChannels * 4 / 3;
}

bool suitsAtlas(const Image& image)
{
    return !image.standalone && std::max(image.pixelWidth, image.pixelHeight) <= kMaxAtlasSide &&
           image.pixelWidth * image.pixelHeight <= kMaxAtlasArea;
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

// A backdrop is shown at its own size, so pixels beyond the target's density would only cost memory and time.
int widthNeeded(const Image& image, double density)
{
    const int full = std::max(image.pixelWidth, 1);
    if (image.width < engine::kStageWidth || image.height < engine::kStageHeight)
        return full;
    // In steps, so that dragging the window's edge does not decode it at every frame.
    constexpr double kStep = 0.25;
    return std::min(full, static_cast<int>(std::ceil(image.width * std::ceil(density / kStep) * kStep)));
}

}  // namespace

// A picture on its way to a texture. Preparing it needs no OpenGL, so any thread may do that.
struct Textures::Upload {
    void prepare()
    {
        auto pixels = picture->pixels();
        if (pixels.rgba.empty())
            pixels = Pixels{1, 1};
        size = {pixels.width, pixels.height};
        if (suitsAtlas(*picture)) {
            levels = mipmaps(extended(pixels, kCellMargin, cellSide(size.x), cellSide(size.y)), kPageLevels);
            return;
        }
        if (width < size.x) {
            size = {width, (size.y * width + size.x / 2) / size.x};
            pixels = reduced(pixels, size.x, size.y);
        }
        opaque = isOpaque(pixels);
        levels = mipmaps(std::move(pixels), std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    }

    engine::Picture picture;
    int width;
    glm::ivec2 size{};
    bool opaque = false;
    std::vector<Pixels> levels = {};
};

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

void Textures::beginFrame(std::span<const engine::Picture> pictures, double density)
{
    // This also frees the key, for another picture may come to lie at a dead one's address.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
    trimAtlas();
    ++frame_;

    std::vector<Upload> missing;
    for (const auto& picture : pictures) {
        auto& entry = entries_[picture.get()];
        const int width = widthNeeded(*picture, density);
        if (std::exchange(entry.lastFrame, frame_) != frame_ && entry.width < width)
            missing.push_back({picture, width});
    }
    // Room is made first, so that the new pictures can take the memory of the old ones.
    std::size_t arriving = 0;
    for (const auto& upload : missing)
        arriving += bytesWithLevels(upload.width, upload.picture->pixelHeight);
    trimOwnTextures(arriving);
    load(missing);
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

    for (auto& upload : uploads) {
        auto& entry = entries_.at(upload.picture.get());
        if (suitsAtlas(*upload.picture))
            entry.placement = addToAtlas(upload);
        else
            addAlone(entry, upload);
        entry.picture = upload.picture;
        entry.width = upload.width;
        upload.levels.clear();
    }
}

Textures::Placement Textures::addToAtlas(const Upload& upload)
{
    const auto& cell = upload.levels.front();
    auto corner = pages_.empty() ? std::nullopt : pages_.back().allocate(cell.width, cell.height);
    if (!corner) {
        if (pages_.empty())
            atlasBegun_ = frame_;
        atlasGrown_ = frame_;
        corner = pages_.emplace_back().allocate(cell.width, cell.height);
    }
    const auto& texture = pages_.back().texture;
    fillLevels(texture, corner.value(), upload.levels);
    const auto from = engine::Point{*corner + kCellMargin} / double{kPageSize};
    const auto size = engine::Point{upload.size} / double{kPageSize};
    return {texture.name(), {from.x, from.y, size.x, size.y}};
}

void Textures::addAlone(Entry& entry, const Upload& upload)
{
    entry.own = std::make_unique<gl::Texture>();
    entry.ownBytes = bytesWithLevels(upload.size.x, upload.size.y);
    entry.placement = {.texture = entry.own->name(), .opaque = upload.opaque};
    allocateStorage(*entry.own, static_cast<int>(upload.levels.size()), upload.size.x, upload.size.y);
    fillLevels(*entry.own, {0, 0}, upload.levels);
}

// An overgrown atlas starts afresh with what the screen shows now, unless one frame alone has filled it.
void Textures::trimAtlas()
{
    if (pages_.size() <= kMaxPages || atlasGrown_ == atlasBegun_)
        return;
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.own; });
    pages_.clear();
}

void Textures::trimOwnTextures(std::size_t arriving)
{
    const auto age = [this](const auto& entry) { return entry.second.own ? frame_ - entry.second.lastFrame : 0; };
    while (ownBytes() + arriving > kOwnBudget) {
        const auto oldest = std::ranges::max_element(entries_, {}, age);
        if (age(*oldest) == 0)
            return;
        entries_.erase(oldest);
    }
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
    return ownBytes() + pages_.size() * bytesWithLevels(kPageSize, kPageSize);
}

}  // namespace host
