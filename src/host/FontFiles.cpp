/*
 * Turns characters into white glyph pictures with FreeType and keeps them for reuse. `prefetch`
 * places orders, which maker threads take from a queue, and `glyph` looks in the cache, then among
 * the orders, and otherwise makes the glyph itself. The mutex guards only the queue `orders_`; the
 * cache, the map of orders and `faces_` have no lock and belong to the one thread that calls the
 * public methods. An order's flag decides which thread makes it, and its future carries the result
 * back.
 */
#include "host/FontFiles.h"

#include "host/AssetFolder.h"
#include "host/Files.h"
#include "host/ForkGuard.h"
#include "host/Owned.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <atomic>
#include <mutex>

namespace host {

namespace {

using Library = Owned<FT_LibraryRec_, FT_Done_FreeType>;
using Face = Owned<FT_FaceRec, FT_Done_Face>;
using GlyphImage = Owned<FT_GlyphRec, FT_Done_Glyph>;

// FreeType measures in 64ths of a pixel.
constexpr FT_Fixed kPixel = 64;
// A clear rim, so that a glyph's edge stays smooth when it is scaled or turned.
constexpr int kRim = 1;
// Resizing the window asks for every glyph at many sizes.
constexpr std::size_t kMaxCachedGlyphs = 3000;
// Enough for a dialog's glyphs within a frame or two, and few enough to leave the drawing its threads.
constexpr unsigned kMostMakers = 3;

// Glyphs made ahead that nobody has asked for yet join the others when there are more than this.
constexpr std::size_t kMostWaitingOrders = 256;

Library startFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error{"cannot start FreeType"};
    return Library{library};
}

// The whole file, which every thread's faces share, so that it lies in memory once.
std::shared_ptr<const std::string> readFont(const std::filesystem::path& file)
{
    auto bytes = readFile(file);
    if (!bytes)
        throw std::runtime_error{"cannot read the font " + file.string()};
    return std::make_shared<const std::string>(std::move(*bytes));
}

// FreeType reads from the bytes in place and copies nothing, so they must outlive the face.
Face openFace(const Library& library, const std::string& bytes)
{
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        throw std::runtime_error{"cannot read a font"};
    return Face{face};
}

// Runs one of the FreeType calls that put a new glyph in the place of the old one.
void convert(GlyphImage& image, auto conversion)
{
    // The conversions used here destroy the old glyph when they succeed and leave the pointer
    // alone when they fail. Ownership is therefore given up for the call, and whichever glyph is
    // left is taken back.
    FT_Glyph glyph = image.release();
    conversion(&glyph);
    image.reset(glyph);
}

// The bold face is no more than a medium weight, which looks faint in light letters on the night sky.
void thicken(FT_Outline& outline, int pixelSize)
{
    constexpr FT_Pos kStrengthsPerEm = 36;
    // In 64ths of a pixel: at 72 pixels it is 72 * 64 / 36 = 128, so strokes grow by two pixels.
    // Emboldening grows the shape to the right and upwards, and the shift by half, here one pixel,
    // centres it again.
    const FT_Pos strength = pixelSize * kPixel / kStrengthsPerEm;
    FT_Outline_Embolden(&outline, strength);
    FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
}

// Replaces the glyph with its outer border, which is the whole shape made larger by `pixels` on
// each side. Without a stroker the glyph stays as it is.
void grow(GlyphImage& image, int pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(image->library, &stroker) != 0)
        return;
    const Owned<FT_StrokerRec_, FT_Stroker_Done> owner{stroker};
    FT_Stroker_Set(stroker, pixels * kPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    convert(image, [&](FT_Glyph* glyph) { FT_Glyph_StrokeBorder(glyph, stroker, /*inside=*/0, /*destroy=*/1); });
}

// A glyph is white, so it keeps only its coverage, a quarter of its pixels, until it is drawn.
engine::Glyph glyphFrom(const FT_BitmapGlyphRec& rendered)
{
    const auto width = static_cast<int>(rendered.bitmap.width);
    const auto height = static_cast<int>(rendered.bitmap.rows);
    if (width == 0 || height == 0)
        return {};
    const int outerWidth = width + 2 * kRim;
    const int outerHeight = height + 2 * kRim;
    // Starts as zeros, which is what leaves the rim clear. A bitmap of 10 by 12 gets 12 by 14
    // here, and its first pixel lands at 1 * 12 + 1 = 13.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(outerWidth) * outerHeight);
    for (int y = 0; y < height; ++y) {
        // Rows lie `pitch` bytes apart, which need not equal the width.
        const auto* row = rendered.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * rendered.bitmap.pitch;
        std::copy_n(row, width, coverage.begin() + static_cast<std::ptrdiff_t>(y + kRim) * outerWidth + kRim);
    }
    auto image = std::make_shared<engine::Image>();
    image->width = image->pixelWidth = outerWidth;
    image->height = image->pixelHeight = outerHeight;
    // The full pixels are built anew on each call. Every channel gets the coverage, which is white
    // with premultiplied alpha.
    image->pixels = [coverage = std::move(coverage), outerWidth, outerHeight] {
        engine::Pixels pixels{outerWidth, outerHeight};
        for (std::size_t i = 0; i < coverage.size(); ++i)
            std::fill_n(pixels.rgba.begin() + static_cast<std::ptrdiff_t>(i * engine::Pixels::kChannels),
                        engine::Pixels::kChannels, coverage[i]);
        return pixels;
    };
    // FreeType counts `top` upwards from the baseline, while the offset counts downwards, and the
    // rim moves the corner out by one. With left 2 and top 9 the offset is 1, -10.
    return {std::move(image), {rendered.left - kRim, -rendered.top - kRim}};
}

}  // namespace

// A FreeType library and its faces must not be used by two threads at once, so each thread has one
// of these, while the font bytes are shared.
struct FontFiles::Faces {
    using Files = std::pair<std::shared_ptr<const std::string>, std::shared_ptr<const std::string>>;

    // The faces read `this->files`, because the parameter of the same name has been moved from by
    // then.
    explicit Faces(Files files)
        : files(std::move(files)), regular(openFace(library, *this->files.first)),
          bold(openFace(library, *this->files.second))
    {
    }
    FT_Face get(bool isBold) const { return (isBold ? bold : regular).get(); }

    Files files;  // first, for the faces read from them
    // Stands before the faces, so that it is started before they are opened and closed after they
    // are gone.
    Library library = startFreeType();
    Face regular;
    Face bold;
};

FontFiles::FontFiles(const AssetFolder& assets)
    : faces_(std::make_unique<Faces>(Faces::Files{readFont(assets.fontFile(false)), readFont(assets.fontFile(true))}))
{
    // An unknown thread count is reported as 0 and still gives one maker; 8 threads give two, and
    // 16 or more reach the bound.
    const unsigned makers = std::clamp(std::thread::hardware_concurrency() / 4, 1U, kMostMakers);
    for (unsigned count = 0; count < makers; ++count) {
        // The capture opens a maker's faces on the constructing thread, so a font that cannot be
        // opened throws from the constructor and not inside a thread.
        makers_.emplace_back([this, faces = std::make_shared<Faces>(faces_->files)](const std::stop_token& stop) {
            std::unique_lock lock{mutex_};
            while (ordersWait_.wait(lock, stop, [this] { return !orders_.empty(); })) {
                lock.unlock();
                // The guard may have to wait for a fork, so it is taken without the mutex. Another
                // maker can empty the queue in the meantime, hence the second look at it.
                const ForkGuard working;
                lock.lock();
                if (orders_.empty())
                    continue;
                auto order = std::move(orders_.front());
                orders_.pop_front();
                lock.unlock();
                // The exchange lets exactly one thread see false. If `glyph` was first, the order
                // is dropped unmade.
                if (!order->isTaken.exchange(true))
                    order->made.set_value(rasterise(*faces, std::get<0>(order->key), order->style));
                // This may be the last owner, so the order is let go before the mutex is taken
                // again.
                order.reset();
                lock.lock();
            }
        });
    }
}

// Stands here because `Faces` is complete only in this file. The makers are destroyed first: each
// is told to stop and joined, and since the wait still reports a queue that is not empty, they
// work off the remaining orders before they end.
FontFiles::~FontFiles() = default;

// Asks the bold face alone; index 0 is FreeType's mark for a missing character.
bool FontFiles::has(char32_t character)
{
    return FT_Get_Char_Index(faces_->bold.get(), character) != 0;
}

// The width in ems, for the caller to multiply by a size: 1024 units in a font of 2048 to the em
// give 0.5. The thickening of bold glyphs is not counted.
double FontFiles::advance(char32_t character, bool bold)
{
    auto* face = faces_->get(bold);
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<double>(units) / face->units_per_EM;
}

engine::Glyph FontFiles::glyph(char32_t character, engine::GlyphStyle style)
{
    const Key key{character, style.bold, style.pixelSize, style.outline};
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    auto glyph = [&] {
        const auto ordered = ordered_.find(key);
        if (ordered == ordered_.end())
            return rasterise(*faces_, character, style);
        auto [order, made] = std::move(ordered->second);
        ordered_.erase(ordered);
        // Nobody has begun it, so making it here is quicker than waiting for its turn. The order
        // stays in the queue, where a maker finds it taken and skips it.
        if (!order->isTaken.exchange(true))
            return rasterise(*faces_, character, style);
        // A maker has it, so this waits at most until that glyph is finished.
        return made.get();
    }();
    keep(key, glyph);
    return glyph;
}

void FontFiles::prefetch(std::span<const char32_t> characters, engine::GlyphStyle style)
{
    if (makers_.empty())
        return;
    std::vector<std::shared_ptr<Order>> orders;
    for (const char32_t character : characters) {
        const Key key{character, style.bold, style.pixelSize, style.outline};
        // Each order enters `ordered_` at once, so a character that occurs twice in the span is
        // ordered once.
        if (character == U' ' || glyphs_.contains(key) || ordered_.contains(key))
            continue;
        auto order = std::make_shared<Order>(key, style);
        ordered_.emplace(key, std::pair{order, order->made.get_future()});
        orders.push_back(std::move(order));
    }
    if (orders.empty())
        return;
    // Only finished glyphs move to the cache, for a wait of 0 seconds just asks whether one is
    // ready. Unfinished orders stay, so the map can remain above the bound.
    if (ordered_.size() > kMostWaitingOrders) {
        for (auto entry = ordered_.begin(); entry != ordered_.end();) {
            auto& made = entry->second.second;
            if (made.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
                ++entry;
                continue;
            }
            keep(entry->first, made.get());
            entry = ordered_.erase(entry);
        }
    }
    const std::lock_guard lock{mutex_};
    std::ranges::move(orders, std::back_inserter(orders_));
    ordersWait_.notify_all();
}

// When the cache is full, glyphs whose picture nobody else holds are dropped, empty ones included.
// Pictures in use stay, so the cache can outgrow its bound.
void FontFiles::keep(const Key& key, engine::Glyph glyph)
{
    if (glyphs_.size() >= kMaxCachedGlyphs)
        std::erase_if(glyphs_, [](const auto& entry) { return entry.second.picture.use_count() <= 1; });
    glyphs_[key] = std::move(glyph);
}

// Loads the outline, thickens it, strokes it and only then turns it into pixels, since the first
// steps need an outline. The outline is grown after thickening, so that it surrounds the bold
// shape. The method touches nothing but `faces`, which is why makers can call it without the
// mutex.
engine::Glyph FontFiles::rasterise(const Faces& faces, char32_t character, engine::GlyphStyle style)
{
    auto* face = faces.get(style.bold);
    FT_Glyph loaded = nullptr;
    // A size below 1 or a failure of FreeType gives an empty glyph, not an exception.
    if (style.pixelSize <= 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.pixelSize)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &loaded) != 0)
        return {};

    GlyphImage image{loaded};
    if (style.bold && image->format == FT_GLYPH_FORMAT_OUTLINE)
        thicken(reinterpret_cast<FT_OutlineGlyph>(image.get())->outline, style.pixelSize);
    if (style.outline > 0)
        grow(image, style.outline);
    convert(image, [](FT_Glyph* glyph) { FT_Glyph_To_Bitmap(glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1); });
    // If the conversion failed, the glyph still has its old format, and the cast below would
    // misread it.
    if (image->format != FT_GLYPH_FORMAT_BITMAP)
        return {};
    return glyphFrom(*reinterpret_cast<FT_BitmapGlyph>(image.get()));
}

}  // namespace host
