#include "host/Textures.h"

#include "host/Raster.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

void upload(const gl::Texture& texture, int levels, glm::ivec2 corner, Pixels pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture.name());
    for (int level = 0; level < levels; ++level) {
        if (level > 0)
            pixels = reduced(pixels, std::max(pixels.width / 2, 1), std::max(pixels.height / 2, 1));
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, pixels.width, pixels.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    }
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

void Textures::beginFrame(double density)
{
    density_ = density;
    // This also frees the key, for another picture may come to lie at a dead one's address.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
    trimAtlas();
    trimOwnTextures();
    ++frame_;
}

Textures::Placement Textures::place(const engine::Picture& picture)
{
    auto& entry = entries_[picture.get()];
    entry.lastFrame = frame_;
    const int width = widthNeeded(*picture);
    if (entry.width >= width)
        return entry.placement;

    auto pixels = picture->pixels();
    if (pixels.rgba.empty())
        pixels = Pixels{1, 1};
    if (suitsAtlas(*picture))
        entry.placement = addToAtlas(pixels);
    else if (width < pixels.width)
        addAlone(entry, reduced(pixels, width, (pixels.height * width + pixels.width / 2) / pixels.width));
    else
        addAlone(entry, std::move(pixels));
    entry.picture = picture;
    entry.width = width;
    return entry.placement;
}

// A backdrop is shown at its own size, so pixels beyond the target's density would only cost memory and time.
int Textures::widthNeeded(const Image& image) const
{
    const int full = std::max(image.pixelWidth, 1);
    if (image.width < engine::kStageWidth || image.height < engine::kStageHeight)
        return full;
    // In steps, so that dragging the window's edge does not decode it at every frame.
    constexpr double kStep = 0.25;
    return std::min(full, static_cast<int>(std::ceil(image.width * std::ceil(density_ / kStep) * kStep)));
}

Textures::Placement Textures::addToAtlas(const Pixels& pixels)
{
    auto cell = extended(pixels, kCellMargin, cellSide(pixels.width), cellSide(pixels.height));
    auto corner = pages_.empty() ? std::nullopt : pages_.back().allocate(cell.width, cell.height);
    if (!corner) {
        if (pages_.empty())
            atlasBegun_ = frame_;
        atlasGrown_ = frame_;
        corner = pages_.emplace_back().allocate(cell.width, cell.height);
    }
    const auto& texture = pages_.back().texture;
    upload(texture, kPageLevels, corner.value(), std::move(cell));
    constexpr double kTexel = 1.0 / kPageSize;
    return {texture.name(),
            {(corner->x + kCellMargin) * kTexel, (corner->y + kCellMargin) * kTexel, pixels.width * kTexel,
             pixels.height * kTexel}};
}

void Textures::addAlone(Entry& entry, Pixels pixels)
{
    const auto levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(pixels.width, pixels.height))));
    entry.own = std::make_unique<gl::Texture>();
    entry.ownBytes = bytesWithLevels(pixels.width, pixels.height);
    entry.placement = {.texture = entry.own->name(), .opaque = isOpaque(pixels)};
    allocateStorage(*entry.own, levels, pixels.width, pixels.height);
    upload(*entry.own, levels, {0, 0}, std::move(pixels));
}

// An overgrown atlas starts afresh with what the screen shows now, unless one frame alone has filled it.
void Textures::trimAtlas()
{
    if (pages_.size() <= kMaxPages || atlasGrown_ == atlasBegun_)
        return;
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.own; });
    pages_.clear();
}

void Textures::trimOwnTextures()
{
    const auto age = [this](const auto& entry) { return entry.second.own ? frame_ - entry.second.lastFrame : 0; };
    while (ownBytes() > kOwnBudget) {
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
