#pragma once

#include "engine/Geometry.h"
#include "engine/Picture.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bitmap;
class Container;
class DisplayObject;
class Object3D;
}  // namespace engine

// Helpers for lists, grids and geometry: shuffling, distances, the depth order of children and cutting pictures up.
namespace velmora::Utility {

using Grid = std::vector<std::vector<int>>;
using Tiles = std::vector<std::shared_ptr<engine::Bitmap>>;

// A uniformly drawn index into a list of `size` entries, which is not empty.
std::size_t randomIndex(std::size_t size);

template <class T>
std::vector<T> shuffle(std::vector<T> list)
{
    std::vector<T> shuffled;
    while (!list.empty()) {
        const auto picked = std::next(list.begin(), static_cast<std::ptrdiff_t>(randomIndex(list.size())));
        shuffled.push_back(std::move(*picked));
        list.erase(picked);
    }
    return shuffled;
}

template <class List>
auto toArray(const List& list)
{
    return std::vector(std::begin(list), std::end(list));
}

// Values own their content, so their copy is a deep one.
template <class T>
T clone(const T& value)
{
    return value;
}

double _absXY(engine::Point a, engine::Point b);
double _abs2pt(double a, double b);

// Puts children with a larger y in front. They share out the indexes that they held; other children stay where they
// are.
void sortY(std::vector<engine::DisplayObject*> objects, engine::Container& container);
// The same for any list of pointers, plain or shared.
template <class List>
void sortY(const List& objects, engine::Container& container)
{
    std::vector<engine::DisplayObject*> pointers;
    pointers.reserve(std::size(objects));
    for (const auto& object : objects)
        pointers.push_back(&*object);
    sortY(std::move(pointers), container);
}
// Lower on the screen is nearer, so depth is told by y as well.
template <class List>
void sortZ(const List& objects, engine::Container& container)
{
    sortY(objects, container);
}
// The object's z plus that of every ancestor; 0 without an object or a parent.
double getGlobalZ(const engine::Object3D* object);

// "01:02:03".
std::string getTimeString(std::int64_t seconds);
// Thousands separators in the whole part only: "1,234.5678".
std::string numberFormat_precise(double number);
// How many digits the whole part has.
int getDigit(double number);

// A quarter turn clockwise, and counter-clockwise.
Grid around2dArray(const Grid& grid);
Grid around2dArrayReverse(const Grid& grid);

// The picture cut into tiles, row by row, each standing where it was cut out.
Tiles bitmapSlicer(const engine::Picture& picture, int columns = 4, int rows = 4);
// The same for what the object draws between its origin and (`width`, `height`).
Tiles mcSlicer(const engine::DisplayObject& object, double width, double height, int columns = 4, int rows = 4);

}  // namespace velmora::Utility
