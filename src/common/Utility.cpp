/*
 * Gathers helpers that keep no state of their own. The text functions build on MyUtil, both grid
 * turns on `transposed`, and `mcSlicer` draws an object into a picture that `bitmapSlicer` then
 * cuts. Random indexes come from the runtime's generator, so they need a running engine. Only
 * `sortY` changes what it is given.
 */
#include "common/Utility.h"

#include "common/MyUtil.h"
#include "engine/Bitmap.h"
#include "engine/Container.h"
#include "engine/Object3D.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace velmora::Utility {
namespace {

// The first row sets the number of columns; a shorter row further down makes `at` throw.
// {{1,2},{3,4}} becomes {{1,3},{2,4}}.
Grid transposed(const Grid& grid)
{
    Grid columns(grid.empty() ? 0 : grid.front().size());
    for (const auto& row : grid) {
        for (std::size_t column = 0; column < columns.size(); ++column)
            columns[column].push_back(row.at(column));
    }
    return columns;
}

engine::Pixels cutOut(const engine::Pixels& pixels, int left, int top, int width, int height)
{
    engine::Pixels part{width, height};
    for (int y = 0; y < height && width > 0; ++y)
        std::copy_n(pixels.at(left, top + y), width * engine::Pixels::kChannels, part.at(0, y));
    return part;
}

}  // namespace

std::size_t randomIndex(std::size_t size)
{
    return static_cast<std::size_t>(MyUtil::xGetRandom(0, static_cast<int>(size) - 1));
}

double _absXY(engine::Point a, engine::Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double _abs2pt(double a, double b)
{
    return std::abs(a - b);
}

void sortY(std::vector<engine::DisplayObject*> objects, engine::Container& container)
{
    // Starting from the present order keeps objects of equal y from changing places.
    std::erase_if(objects, [&](const auto* object) { return object->parent() != &container; });
    // From here `objects` lists the slots to share out, in rising order, and `sorted` says who
    // gets them.
    std::ranges::sort(objects, {}, [&](const auto* object) { return container.childIndex(*object); });
    auto sorted = objects;
    std::ranges::stable_sort(sorted, {}, &engine::DisplayObject::y);

    // With A at y 30, an unlisted B and C at y 10, the slots are 0 and 2, and the wanted order is
    // C, B, A.
    auto wanted = container.children();
    for (std::size_t i = 0; i < objects.size(); ++i)
        wanted[container.childIndex(*objects[i])] = sorted[i]->shared_from_this();
    // Goes upwards because the places below `index` are final: the wanted child is at `index` or
    // above, and moving it down shifts only those in between.
    for (int index = 0; index < container.numChildren(); ++index) {
        if (container.children()[index] != wanted[index])
            container.setChildIndex(*wanted[index], index);
    }
}

double getGlobalZ(const engine::Object3D* object)
{
    if (!object || !object->parent())
        return 0;
    double z = 0;
    for (; object; object = object->parent())
        z += object->get(engine::Property::Z);
    return z;
}

std::string getTimeString(std::int64_t seconds)
{
    const auto [hh, mm, ss] = MyUtil::secToArray(seconds);
    return hh + ':' + mm + ':' + ss;
}

std::string numberFormat_precise(double number)
{
    const auto text = MyUtil::numberText(std::abs(number));
    const auto fraction = text.substr(std::min(text.find('.'), text.size()));
    // The sign is added by hand, since -0.5 cut to its whole part is a zero and would lose it.
    return (number < 0 ? "-" : "") + MyUtil::numberFormat(std::trunc(std::abs(number))) + fraction;
}

int getDigit(double number)
{
    // Zero has no logarithm and is answered directly. For 1234 it is 3.09, cut to 3, plus 1.
    return number == 0 ? 1 : static_cast<int>(std::log10(std::abs(number))) + 1;
}

Grid around2dArray(const Grid& grid)
{
    // Rows reversed, then transposed: {{1,2},{3,4}} gives {{3,1},{4,2}}.
    return transposed({grid.rbegin(), grid.rend()});
}

Grid around2dArrayReverse(const Grid& grid)
{
    // The other way about, transposed and then reversed: {{1,2},{3,4}} gives {{2,4},{1,3}}.
    auto turned = transposed(grid);
    std::ranges::reverse(turned);
    return turned;
}

Tiles bitmapSlicer(const engine::Picture& picture, int columns, int rows)
{
    const auto pixels = picture->pixels();
    // Pixels per unit of the picture's width. Cutting is done in pixels, and positions are divided
    // by this to get back to units.
    const double density = pixels.width / picture->width;
    // Whole pixels only: 10 across 4 columns make tiles 2 wide, and the last 2 pixels belong to
    // none.
    const int width = pixels.width / columns;
    const int height = pixels.height / rows;
    Tiles tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto part = cutOut(pixels, column * width, row * height, width, height);
            tiles.push_back(engine::make<engine::Bitmap>(engine::makePicture(std::move(part), density)));
            tiles.back()->setPosition({column * width / density, row * height / density});
        }
    }
    return tiles;
}

Tiles mcSlicer(const engine::DisplayObject& object, double width, double height, int columns, int rows)
{
    return bitmapSlicer(engine::makePicture(engine::runtime().snapshot(object, {0, 0, width, height})), columns, rows);
}

}  // namespace velmora::Utility
