/*
 * Works out which pictures an SVG file is to yield and writes a separate SVG text for each.
 * pictures() reads the data- attributes and describes every picture by name, pixel size, view,
 * level and tag; textOf() takes such a description and gives the drawing cut to that view, with
 * whatever does not belong to it left undrawn. The loaded document is never changed, so the
 * pictures can be written in any order.
 */
#include "bake/Drawing.h"

#include "bake/Files.h"
#include "bake/SvgParts.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// Pixels per unit of the drawing, unless data-density says otherwise.
constexpr double kDefaultDensity = 2;
constexpr int kLargestSide = 4096;  // pixels: the largest texture that every phone takes
constexpr std::string_view kLevelKey = "{level}";

double numberAt(pugi::xml_node element, const char* name, double fallback = 0)
{
    std::string_view text = element.attribute(name).value();
    if (text.ends_with("px"))
        text.remove_suffix(2);
    // An absent attribute reads as empty text, so it gets the fallback just like an empty one.
    // Units other than px are not taken off and go to parseNumber() as they stand.
    return text.empty() ? fallback : parseNumber(text);
}

Box boxAt(pugi::xml_node element, const char* name)
{
    std::string text = element.attribute(name).value();
    // Numbers may be parted by commas, spaces or both, as in "0,0 64,32".
    std::ranges::replace(text, ',', ' ');
    const auto words = splitWords(text);
    if (words.size() != 4)
        throw std::runtime_error{std::string{name} + " needs x, y, width and height"};
    return {parseNumber(words[0]), parseNumber(words[1]), parseNumber(words[2]), parseNumber(words[3])};
}

pugi::xml_attribute ensureAttribute(pugi::xml_node element, const char* name)
{
    const auto attribute = element.attribute(name);
    return attribute ? attribute : element.append_attribute(name);
}

// Takes what follows the mark, and the mark, off the text.
std::string cutAfter(std::string& text, char mark)
{
    // Cuts at the first mark: "hero*2" with '*' becomes "hero" and gives "2". Without the mark the
    // text stays whole and the result is empty.
    const auto at = text.find(mark);
    if (at == std::string::npos)
        return {};
    std::string tail = text.substr(at + 1);
    text.resize(at);
    return tail;
}

// Reads classes such as from-3, until-5 and only-night. "from-3 until-5" shows the element at
// levels 3, 4 and 5. Of several only- classes one match is enough, but a level out of range hides
// the element whatever its tags say. Other classes have no effect.
bool showsIn(pugi::xml_node element, const Picture& picture)
{
    bool tagged = false;
    bool tagMatches = false;
    for (std::string kind : splitWords(element.attribute("class").value())) {
        const std::string value = cutAfter(kind, '-');
        if ((kind == "from" && picture.level < parseNumber(value)) ||
            (kind == "until" && picture.level > parseNumber(value)))
            return false;
        if (kind == "only") {
            tagged = true;
            tagMatches |= value == picture.tag;
        }
    }
    return !tagged || tagMatches;
}

std::string toText(const pugi::xml_document& document)
{
    std::ostringstream text;
    // The raw format adds no line breaks or indents of its own.
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& file) : name_{file.stem().string()}, document_{readSvgWithParts(file)} {}

std::vector<Picture> Drawing::pictures() const
{
    const auto root = document_.document_element();
    std::vector<Picture> pictures = sheetPictures();
    // Without data-pictures, a drawing gives one picture named after its file, unless it is a
    // sheet with named parts; then those parts are all there is.
    const auto entries = splitWords(root.attribute("data-pictures").as_string(pictures.empty() ? name_.c_str() : ""));
    const int levels = static_cast<int>(numberAt(root, "data-levels"));
    for (const std::string& entry : entries) {
        const Picture whole = wholePicture(entry);
        const auto key = whole.name.find(kLevelKey);
        if (key == std::string::npos) {
            pictures.push_back(whole);
            continue;
        }
        // With no levels the loop below would silently give no picture at all.
        if (levels < 1)
            throw std::runtime_error{whole.name + " needs data-levels"};
        for (int level = 1; level <= levels; ++level) {
            // Each level starts from a fresh copy, so the position of the key holds every time:
            // "tree{level}" with 3 levels gives tree1, tree2 and tree3.
            Picture& picture = pictures.emplace_back(whole);
            picture.name.replace(key, kLevelKey.size(), std::to_string(level));
            picture.level = level;
        }
    }
    return pictures;
}

std::string Drawing::text() const
{
    return toText(document_);
}

std::string Drawing::textOf(const Picture& picture) const
{
    pugi::xml_document copy;
    // The ids and nodes are changed below, so this works on a copy of the document.
    copy.reset(document_);
    auto root = copy.document_element();

    std::ostringstream view;
    view << picture.view.x << ' ' << picture.view.y << ' ' << picture.view.width << ' ' << picture.view.height;
    // The view is in units of the drawing while width and height are in pixels; together they
    // scale the drawing to the size wanted.
    ensureAttribute(root, "viewBox") = view.str().c_str();
    ensureAttribute(root, "width") = picture.pixelWidth;
    ensureAttribute(root, "height") = picture.pixelHeight;
    // Makes sure the result can be read by itself, even if the source did not declare these
    // namespaces.
    ensureAttribute(root, "xmlns") = "http://www.w3.org/2000/svg";
    ensureAttribute(root, "xmlns:xlink") = "http://www.w3.org/1999/xlink";

    // What is left out stays in the document, because the rest may refer to it.
    auto leftOut = root.append_child("defs");
    // The nodes are gathered before the loop begins, so moving them does not upset it. For a
    // picture of the whole drawing whose name matches no part, every part goes.
    for (const auto& other : root.select_nodes("*[@data-picture]"))
        if (other.node().attribute("data-picture").value() != picture.name)
            leftOut.append_move(other.node());
    for (const auto& classed : root.select_nodes(".//*[@class]")) {
        if (showsIn(classed.node(), picture))
            continue;
        auto style = ensureAttribute(classed.node(), "style");
        // Added at the end, because the last of several display settings in one style wins.
        style = (std::string{style.value()} + ";display:none").c_str();
    }
    return toText(copy);
}

Picture Drawing::sized(std::string name, Box view, double width, double height, double sharpness) const
{
    const auto root = document_.document_element();
    // A width of 100 at density 2 and sharpness 1.5 gives 300 pixels.
    const double density = numberAt(root, "data-density", kDefaultDensity) * sharpness;
    const auto pixels = [&](double units) {
        const double count = std::round(units * density);
        // Written as a negation so that NaN fails too, as every comparison with it is false. A
        // drawing without a width gives such a height, from 0 / 0.
        if (!(count >= 1 && count <= kLargestSide))
            throw std::runtime_error{name + " needs a width and a height of 1 to " + std::to_string(kLargestSide) +
                                     " pixels"};
        return static_cast<int>(count);
    };
    return {.name = name,
            .width = width,
            .height = height,
            .pixelWidth = pixels(width),
            .pixelHeight = pixels(height),
            .opaque = root.attribute("data-opaque").as_bool(),
            .tag = {},
            .view = view};
}

std::vector<Picture> Drawing::sheetPictures() const
{
    std::vector<Picture> pictures;
    for (const auto child : document_.document_element().children()) {
        if (const auto name = child.attribute("data-picture")) {
            const Box box = boxAt(child, "data-box");
            // A part keeps its own size, and data-factor changes its pixels alone. It has no tag,
            // so elements marked only- for some tag stay hidden in it.
            pictures.push_back(sized(name.value(), box, box.width, box.height, numberAt(child, "data-factor", 1)));
        }
    }
    return pictures;
}

// The entry has the form NAME[:WIDTH][*FACTOR][@TAG].
Picture Drawing::wholePicture(std::string entry) const
{
    const auto root = document_.document_element();
    const double width = numberAt(root, "width");
    const double height = numberAt(root, "height");
    const Box view = root.attribute("viewBox") ? boxAt(root, "viewBox") : Box{0, 0, width, height};

    // The marks are cut from the back to the front, since each cut takes everything behind its
    // mark. "hero:80*2@night" gives the tag night, the factor 2, the width 80 and the name hero.
    const std::string tag = cutAfter(entry, '@');
    const std::string factor = cutAfter(entry, '*');
    const std::string wanted = cutAfter(entry, ':');
    const double scaledWidth = wanted.empty() ? width : parseNumber(wanted);
    // The height follows the width: a drawing of 200 by 100 with a wanted width of 80 becomes 80
    // by 40, and with factor 2 at the default density 320 by 160 pixels. The view stays that of
    // the whole drawing.
    Picture picture =
        sized(entry, view, scaledWidth, height * scaledWidth / width, factor.empty() ? 1 : parseNumber(factor));
    picture.tag = tag;
    return picture;
}

}  // namespace bake
