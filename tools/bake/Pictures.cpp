/*
 * Plans one job for each picture of an SVG source and, when a job runs, renders that picture and
 * saves it. planPictures loads the drawing once and shares it among its jobs; each job takes a
 * plain SVG text from it, render turns that into a Cairo surface of the exact pixel size, and the
 * surface goes to a JPEG if the picture is opaque and to a PNG otherwise. Errors from the C
 * libraries become exceptions, and smart pointers release their objects on every path.
 */
#include "bake/Pictures.h"

#include "bake/Drawing.h"
#include "bake/Files.h"

#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr const char* kJpegQuality = "93";  // lower shows as blocks in dark gradients

template <class T>
using GlibPointer = std::unique_ptr<T, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

[[noreturn]] void fail(GError* error)
{
    // The exception copies the message before the owner frees the error during unwinding.
    const std::unique_ptr<GError, decltype(&g_error_free)> owner{error, g_error_free};
    throw std::runtime_error{error->message};
}

Surface render(const std::string& svg, int width, int height)
{
    GError* error = nullptr;
    const GlibPointer<RsvgHandle> handle{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref};
    if (!handle)
        fail(error);

    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(surface.get()), cairo_destroy};
    // The drawing is fitted into this viewport, so it must match the surface's size in pixels.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        fail(error);
    // Cairo asks for a flush before the pixels are read directly, as saveJpeg does.
    cairo_surface_flush(surface.get());
    return surface;
}

void savePng(cairo_surface_t* surface, const fs::path& file)
{
    if (const auto status = cairo_surface_write_to_png(surface, file.c_str()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error{cairo_status_to_string(status)};
}

// The surface is premultiplied, so dropping its alpha lays it over black.
void saveJpeg(cairo_surface_t* surface, const fs::path& file)
{
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<guchar> rgb;
    // ARGB32 holds a pixel in one 32-bit number with alpha on top, and its rows have no padding.
    // 0x80402010 gives the bytes 0x40, 0x20 and 0x10, for red, green and blue.
    for (int i = 0; i < width * height; ++i)
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<guchar>(pixels[i] >> shift));

    // The pixbuf borrows the bytes without copying them, so rgb has to outlive it. Rows are width
    // * 3 bytes, without padding.
    const GlibPointer<GdkPixbuf> image{
        gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, false, 8, width, height, width * 3, nullptr, nullptr),
        g_object_unref};
    GError* error = nullptr;
    if (!gdk_pixbuf_save(image.get(), file.c_str(), "jpeg", &error, "quality", kJpegQuality, nullptr))
        fail(error);
}

nlohmann::json makePicture(const Drawing& drawing, const Picture& picture, const fs::path& file)
{
    const Surface surface = render(drawing.textOf(picture), picture.pixelWidth, picture.pixelHeight);
    (picture.opaque ? saveJpeg : savePng)(surface.get(), file);
    return {{"width", picture.width},
            {"height", picture.height},
            {"pixelWidth", picture.pixelWidth},
            {"pixelHeight", picture.pixelHeight}};
}

}  // namespace

std::vector<Job> planPictures(const fs::path& source)
{
    const auto drawing = std::make_shared<const Drawing>(source);
    // All pictures of a source share this fingerprint, so a change anywhere in its text remakes
    // each of them.
    const std::string fingerprint = digest(drawing->text());
    std::vector<Job> jobs;
    for (const Picture& picture : drawing->pictures()) {
        // The name becomes a file name: a slash would move the output to another folder, and a dot
        // would blur where the extension starts.
        if (picture.name.empty() || picture.name.find_first_of("/.{}") != std::string::npos)
            throw std::runtime_error{"\"" + picture.name + "\" cannot be a picture's name"};
        // The lambda holds a share of the drawing, which keeps it alive after this function
        // returns.
        jobs.push_back({source, fs::path{"pictures"} / (picture.name + (picture.opaque ? ".jpg" : ".png")), fingerprint,
                        [drawing, picture](const fs::path& file) { return makePicture(*drawing, picture, file); }});
    }
    return jobs;
}

}  // namespace bake
