#pragma once

#include <pugixml.hpp>

#include <filesystem>

namespace bake {

// Reads an SVG file as a document that needs no other file: an XInclude is replaced by what it names, and a file that
// an `href` or `url()` points into is copied in as definitions, under ids of its own. A reference to nothing is an
// error, since the renderer would silently draw nothing for it.
pugi::xml_document readSvgWithParts(const std::filesystem::path& file);

}  // namespace bake
