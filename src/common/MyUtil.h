#pragma once

#include "engine/Picture.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class DisplayObject;
}

// The small text, number and picture functions that every screen uses. Those that open the publisher's pages need the
// application's settings and are declared in system/PublisherPages.h.
namespace velmora::MyUtil {

// The shortest decimal text that reads back as the number: "12", "0.5", "NaN", "Infinity", and "1e+21" from there on.
std::string numberText(double number);
// With thousands separators: "1,234,567".
std::string numberFormat(double number);
// With a Japanese unit before every group of four digits: "1億2345万6789".
std::string numberFormatJP(double number);
// The whole part padded with zeros, or cut, to its last `width` digits; sign and fraction stay.
std::string formatZero(double number, int width);
// Hours, minutes and seconds, each of at least two digits. A time below zero reads as zero.
std::array<std::string, 3> secToArray(std::int64_t seconds);

// Without the spaces, carriage returns and line feeds at both ends. Tabs stay.
std::string trim(std::string_view text);
// Whether the text is longer than one character: a single one stands for "nothing to say".
bool hasWords(std::string_view text);
// With full-width digits in place of the ASCII ones.
std::string Han2Zen(std::string_view text);
// Percent-encodes every byte but the ASCII letters, the digits and "-._~", for a value in a URL's query.
std::string escapeUrl(std::string_view text);
// Whether the address is one that `webOpen` passes on: a web page or a page of a phone's store.
bool isOpenableUrl(std::string_view url);

// A whole number from `minimum` to `maximum`, both included.
int xGetRandom(int minimum, int maximum);
// Whether the system's language is Japanese.
bool checkJP();
// Opens the address in the system's browser. Failures are ignored, and so is what `isOpenableUrl` refuses.
void webOpen(const std::string& url);

// Where the object's origin lies on the stage.
engine::Point getGlobalPoint(const engine::DisplayObject& object);
// Replaces the object's tint by a lightness from −1 (black) to 1 (white).
void meidoChange(engine::DisplayObject& object, double lightness);
// A copy of the picture scaled without smoothing, its sides cut to whole pixels.
engine::Picture createReSizeBitmapData(const engine::Picture& source, double scale);
// A region of the clip's own space, scaled and painted onto black.
engine::Picture movieClipToBitmapData(const engine::DisplayObject& clip, double x, double y, double width,
                                      double height, double scale);

}  // namespace velmora::MyUtil
