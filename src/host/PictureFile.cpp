/*
 * Decodes a PNG or JPEG file row by row and scales it on the way, with two source rows in memory
 * at a time. The reader for each format sets its library up to deliver four bytes per pixel, then
 * hands resample a function that fetches the next row; rows can be fetched in order only, from the
 * top. Failures travel as exceptions to PictureFile::read, which adds the path.
 */
#include "host/PictureFile.h"

#include "host/Owned.h"
#include "host/Raster.h"

#include <cstdio>

#include <glm/common.hpp>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstring>

namespace host {

using engine::Pixels;

namespace {

// Fills a picture one pixel high with the file's next row.
using NextRow = std::function<void(Pixels&)>;

constexpr std::uint32_t kWhole = 256;

void require(bool holds, const char* otherwise)
{
    if (!holds)
        throw std::runtime_error{otherwise};
}

// An output pixel's centre lies `weight` 256ths of the way from the source's pixel `first` to its pixel `second`.
struct Tap {
    Tap(int index, int count, int sourceCount)
    {
        // From 4 pixels to 2, output pixel 0 has its centre at 0.5 * 4 / 2 - 0.5 = 0.5: halfway
        // between source pixels 0 and 1, weight 128. When enlarging, the outermost centres fall
        // beyond the source's, so both ends are held to its edge pixels.
        const double centre = std::max((index + 0.5) * sourceCount / count - 0.5, 0.0);
        first = static_cast<int>(centre);
        second = std::min(first + 1, sourceCount - 1);
        weight = static_cast<std::uint32_t>((centre - first) * kWhole);
    }

    int first;
    int second;
    std::uint32_t weight;
};

std::uint32_t pixelOf(const Pixels& row, int x)
{
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row.at(x, 0), sizeof pixel);
    return pixel;
}

// Two channels at a time.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, std::uint32_t weight)
{
    // Each channel has 16 bits to itself while it is multiplied. The largest value, 255 * 256 +
    // 128 = 65408, still fits, so nothing carries into its neighbour. Mixing 100 and 200 at weight
    // 64 gives (19200 + 12800 + 128) >> 8 = 125.
    constexpr std::uint32_t kEven = 0x00FF00FF;
    constexpr std::uint32_t kRounding = 0x00800080;
    const auto mixEven = [weight](std::uint32_t a, std::uint32_t b) {
        return ((a & kEven) * (kWhole - weight) + (b & kEven) * weight + kRounding) >> 8 & kEven;
    };
    return mixEven(from, to) | mixEven(from >> 8, to >> 8) << 8;
}

Pixels resample(glm::ivec2 source, glm::ivec2 size, const NextRow& nextRow)
{
    std::vector<Tap> columns;
    columns.reserve(size.x);
    for (int x = 0; x < size.x; ++x)
        columns.emplace_back(x, size.x, source.x);

    Pixels pixels{size.x, size.y};
    Pixels above{source.x, 1};
    Pixels below{source.x, 1};
    for (int y = 0, rowsRead = 0; y < size.y; ++y) {
        const Tap row{y, size.y, source.y};
        // Afterwards `below` holds row `second` and `above` the one before it. Strong reduction
        // reads rows that are never used; enlarging may read none for an output row.
        for (; rowsRead <= row.second; ++rowsRead) {
            std::swap(above, below);
            nextRow(below);
        }
        // At the source's last row both taps are the same, and `above` holds an earlier one.
        const auto& upper = row.first == row.second ? below : above;
        for (auto* out = pixels.at(0, y); const auto& [left, right, weight] : columns) {
            const auto pixel = mix(mix(pixelOf(upper, left), pixelOf(upper, right), weight),
                                   mix(pixelOf(below, left), pixelOf(below, right), weight), row.weight);
            std::memcpy(out, &pixel, sizeof pixel);
            out += sizeof pixel;
        }
    }
    return pixels;
}

// Both libraries leave by their error handlers, which must not return.
Pixels readPng(std::FILE* file, glm::ivec2 size)
{
    struct Reader {
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
        png_structp png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp, png_const_charp why) { require(false, why); }, nullptr);
        png_infop info = png_create_info_struct(png);
    } reader;
    auto* png = reader.png;
    // This covers a failure of either call, since without a reader libpng makes no info either.
    require(reader.info != nullptr, "there is no memory");
    png_init_io(png, file);
    png_read_info(png, reader.info);
    // The rows of an interlaced file are complete only after several passes over the picture.
    require(png_get_interlace_type(png, reader.info) == PNG_INTERLACE_NONE, "it is interlaced");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds opaque alpha where the file has none. The row size changes with these settings, hence
    // the update before the first row is read.
    png_set_add_alpha(png, UINT8_MAX, PNG_FILLER_AFTER);
    png_read_update_info(png, reader.info);
    const glm::ivec2 source{png_get_image_width(png, reader.info), png_get_image_height(png, reader.info)};
    return resample(source, size, [png](Pixels& row) {
        png_read_row(png, row.rgba.data(), nullptr);
        // Done before the rows are mixed, so that the hidden colour of transparent pixels does not
        // bleed into their neighbours.
        premultiply(row);
    });
}

Pixels readJpeg(std::FILE* file, glm::ivec2 size)
{
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr) { require(false, "it is damaged"); };
    jpeg_create_decompress(&jpeg);
    const Owned<jpeg_decompress_struct, jpeg_destroy_decompress> owner{&jpeg};
    jpeg_stdio_src(&jpeg, file);
    jpeg_read_header(&jpeg, TRUE);
    // Must stand between reading the header, which sets a default, and the start. Alpha comes out
    // opaque, so these rows need no premultiplying.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    return resample({jpeg.output_width, jpeg.output_height}, size, [&jpeg](Pixels& row) {
        auto* data = row.rgba.data();
        jpeg_read_scanlines(&jpeg, &data, 1);
    });
}

void closeFile(std::FILE* file)
{
    std::fclose(file);
}

}  // namespace

Pixels PictureFile::read(glm::ivec2 wanted) const
try {
    const Owned<std::FILE, closeFile> file{std::fopen(path.c_str(), "rb")};
    require(file != nullptr, "it does not open");
    // A bilinear filter sees every pixel only down to half the size.
    const auto step = glm::max(wanted, size / 2);
    auto pixels = (path.extension() == ".jpg" ? readJpeg : readPng)(file.get(), step);
    // From a width of 1000 to 200, the file is read at 500 and reduced does the rest.
    return step == wanted ? std::move(pixels) : reduced(pixels, wanted.x, wanted.y);
} catch (const std::runtime_error& error) {
    throw std::runtime_error{"cannot read the picture " + path.string() + ": " + error.what()};
}

}  // namespace host
