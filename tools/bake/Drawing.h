#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// One of the pictures that a drawing gives.
struct Picture {
    std::string name;
    double width = 0, height = 0;  // in stage units
    int pixelWidth = 0, pixelHeight = 0;
    bool opaque = false;
    int level = 1;
    std::string tag;
    Box view;  // the part of the drawing that it shows
};

// An SVG source with everything that it takes from other files copied in, so that levels and tags apply to borrowed
// parts too and its text alone decides what its pictures look like. docs/assets.md describes the attributes it reads.
class Drawing {
public:
    explicit Drawing(const std::filesystem::path& file);

    std::vector<Picture> pictures() const;
    std::string text() const;

    // A plain SVG document that shows just this picture, at its size in pixels.
    std::string textOf(const Picture& picture) const;

private:
    Picture sized(std::string name, Box view, double width, double height, double sharpness = 1) const;
    std::vector<Picture> sheetPictures() const;
    Picture wholePicture(std::string entry) const;

    std::string name_;
    pugi::xml_document document_;
};

}  // namespace bake
