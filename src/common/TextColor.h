/*
 * Pairs a function that writes colour markup with a table of colours to give it. A caller passes a
 * constant, or any other colour text, to `colored` and sets the result as a field's HTML or puts
 * it into a TextReplace template, whose values may hold markup. The constants are views of string
 * literals, which last as long as the program, so they can be stored anywhere. Being inline, each
 * is a single object however many sources include the header. The names are in alphabetical order.
 */
#pragma once

#include <string>
#include <string_view>

// The named colours of the web, written as a text field's markup takes them.
namespace velmora::TextColor {

// The text wrapped in a font tag of that colour.
inline std::string colored(std::string_view text, std::string_view color)
{
    // Both arguments go in as they are: markup inside the text keeps working, and the colour must
    // not contain a single quote, which would end the attribute early.
    return std::string{"<font color='"}.append(color).append("'>").append(text).append("</font>");
}

// Two hexadecimal digits each for red, green and blue: F0, F8 and FF are 240, 248 and 255.
inline constexpr std::string_view ALICEBLUE = "#F0F8FF";
inline constexpr std::string_view ANTIQUEWHITE = "#FAEBD7";
// The same value as CYAN, so text in the two cannot be told apart.
inline constexpr std::string_view AQUA = "#00FFFF";
inline constexpr std::string_view AQUAMARINE = "#7FFFD4";
inline constexpr std::string_view AZURE = "#F0FFFF";
inline constexpr std::string_view BEIGE = "#F5F5DC";
inline constexpr std::string_view BISQUE = "#FFE4C4";
inline constexpr std::string_view BLACK = "#000000";
inline constexpr std::string_view BLANCHEDALMOND = "#FFEBCD";
inline constexpr std::string_view BLUE = "#0000FF";
inline constexpr std::string_view BLUEVIOLET = "#8A2BE2";
inline constexpr std::string_view BROWN = "#A52A2A";
inline constexpr std::string_view BURLYWOOD = "#DEB887";
inline constexpr std::string_view CADETBLUE = "#5F9EA0";
// Almost the same as LAWNGREEN, which has 7C and FC where this has 7F and FF.
inline constexpr std::string_view CHARTREUSE = "#7FFF00";
inline constexpr std::string_view CHOCOLATE = "#D2691E";
inline constexpr std::string_view CORAL = "#FF7F50";
inline constexpr std::string_view CORNFLOWERBLUE = "#6495ED";
inline constexpr std::string_view CORNSILK = "#FFF8DC";
inline constexpr std::string_view CRIMSON = "#DC143C";
inline constexpr std::string_view CYAN = "#00FFFF";
// DARKBLUE, DARKCYAN, DARKMAGENTA and DARKRED have 8B, or 139, where the plain colour has FF.
inline constexpr std::string_view DARKBLUE = "#00008B";
inline constexpr std::string_view DARKCYAN = "#008B8B";
inline constexpr std::string_view DARKGOLDENROD = "#B8860B";
// Lighter than GRAY in spite of its name: 169 in each channel against 128.
inline constexpr std::string_view DARKGRAY = "#A9A9A9";
// Darker than GREEN, with 64 against 80 in the green channel.
inline constexpr std::string_view DARKGREEN = "#006400";
inline constexpr std::string_view DARKKHAKI = "#BDB76B";
inline constexpr std::string_view DARKMAGENTA = "#8B008B";
inline constexpr std::string_view DARKOLIVEGREEN = "#556B2F";
// ORANGE, DARKORANGE and ORANGERED differ in the green channel alone: A5, 8C and 45.
inline constexpr std::string_view DARKORANGE = "#FF8C00";
inline constexpr std::string_view DARKORCHID = "#9932CC";
inline constexpr std::string_view DARKRED = "#8B0000";
inline constexpr std::string_view DARKSALMON = "#E9967A";
// Lighter than SEAGREEN in all three channels, so it does not serve as a darker shade of it.
inline constexpr std::string_view DARKSEAGREEN = "#8FBC8F";
inline constexpr std::string_view DARKSLATEBLUE = "#483D8B";
inline constexpr std::string_view DARKSLATEGRAY = "#2F4F4F";
inline constexpr std::string_view DARKTURQUOISE = "#00CED1";
inline constexpr std::string_view DARKVIOLET = "#9400D3";
inline constexpr std::string_view DEEPPINK = "#FF1493";
inline constexpr std::string_view DEEPSKYBLUE = "#00BFFF";
inline constexpr std::string_view DIMGRAY = "#696969";
inline constexpr std::string_view DODGERBLUE = "#1E90FF";
inline constexpr std::string_view FIREBRICK = "#B22222";
inline constexpr std::string_view FLORALWHITE = "#FFFAF0";
inline constexpr std::string_view FORESTGREEN = "#228B22";
// The same value as MAGENTA.
inline constexpr std::string_view FUCHSIA = "#FF00FF";
inline constexpr std::string_view GAINSBORO = "#DCDCDC";
inline constexpr std::string_view GHOSTWHITE = "#F8F8FF";
inline constexpr std::string_view GOLD = "#FFD700";
inline constexpr std::string_view GOLDENROD = "#DAA520";
inline constexpr std::string_view GRAY = "#808080";
// Green at about half strength, 128 of 255. The full one, 00FF00, is LIME.
inline constexpr std::string_view GREEN = "#008000";
inline constexpr std::string_view GREENYELLOW = "#ADFF2F";
inline constexpr std::string_view HONEYDEW = "#F0FFF0";
inline constexpr std::string_view HOTPINK = "#FF69B4";
inline constexpr std::string_view INDIANRED = "#CD5C5C";
inline constexpr std::string_view INDIGO = "#4B0082";
inline constexpr std::string_view IVORY = "#FFFFF0";
inline constexpr std::string_view KHAKI = "#F0E68C";
inline constexpr std::string_view LAVENDER = "#E6E6FA";
inline constexpr std::string_view LAVENDERBLUSH = "#FFF0F5";
inline constexpr std::string_view LAWNGREEN = "#7CFC00";
inline constexpr std::string_view LEMONCHIFFON = "#FFFACD";
inline constexpr std::string_view LIGHTBLUE = "#ADD8E6";
inline constexpr std::string_view LIGHTCORAL = "#F08080";
inline constexpr std::string_view LIGHTCYAN = "#E0FFFF";
inline constexpr std::string_view LIGHTGOLDENRODYELLOW = "#FAFAD2";
inline constexpr std::string_view LIGHTGREEN = "#90EE90";
// The one grey here spelled with an E; GRAY, DARKGRAY, DIMGRAY and the slate ones have an A.
inline constexpr std::string_view LIGHTGREY = "#D3D3D3";
// Slightly darker than PINK: B6 and C1 against C0 and CB in green and blue.
inline constexpr std::string_view LIGHTPINK = "#FFB6C1";
inline constexpr std::string_view LIGHTSALMON = "#FFA07A";
inline constexpr std::string_view LIGHTSEAGREEN = "#20B2AA";
// Differs from SKYBLUE in the blue channel alone, FA against EB.
inline constexpr std::string_view LIGHTSKYBLUE = "#87CEFA";
inline constexpr std::string_view LIGHTSLATEGRAY = "#778899";
inline constexpr std::string_view LIGHTSTEELBLUE = "#B0C4DE";
inline constexpr std::string_view LIGHTYELLOW = "#FFFFE0";
inline constexpr std::string_view LIME = "#00FF00";
inline constexpr std::string_view LIMEGREEN = "#32CD32";
inline constexpr std::string_view LINEN = "#FAF0E6";
inline constexpr std::string_view MAGENTA = "#FF00FF";
// MAROON, NAVY, OLIVE, PURPLE and TEAL, like GREEN, are made of the channel values 00 and 80
// alone.
inline constexpr std::string_view MAROON = "#800000";
inline constexpr std::string_view MEDIUMAQUAMARINE = "#66CDAA";
inline constexpr std::string_view MEDIUMBLUE = "#0000CD";
inline constexpr std::string_view MEDIUMORCHID = "#BA55D3";
inline constexpr std::string_view MEDIUMPURPLE = "#9370DB";
inline constexpr std::string_view MEDIUMSEAGREEN = "#3CB371";
inline constexpr std::string_view MEDIUMSLATEBLUE = "#7B68EE";
inline constexpr std::string_view MEDIUMSPRINGGREEN = "#00FA9A";
inline constexpr std::string_view MEDIUMTURQUOISE = "#48D1CC";
inline constexpr std::string_view MEDIUMVIOLETRED = "#C71585";
inline constexpr std::string_view MIDNIGHTBLUE = "#191970";
inline constexpr std::string_view MINTCREAM = "#F5FFFA";
inline constexpr std::string_view MISTYROSE = "#FFE4E1";
inline constexpr std::string_view MOCCASIN = "#FFE4B5";
inline constexpr std::string_view NAVAJOWHITE = "#FFDEAD";
inline constexpr std::string_view NAVY = "#000080";
inline constexpr std::string_view OLDLACE = "#FDF5E6";
inline constexpr std::string_view OLIVE = "#808000";
inline constexpr std::string_view OLIVEDRAB = "#6B8E23";
inline constexpr std::string_view ORANGE = "#FFA500";
inline constexpr std::string_view ORANGERED = "#FF4500";
inline constexpr std::string_view ORCHID = "#DA70D6";
inline constexpr std::string_view PALEGOLDENROD = "#EEE8AA";
inline constexpr std::string_view PALEGREEN = "#98FB98";
inline constexpr std::string_view PALETURQUOISE = "#AFEEEE";
inline constexpr std::string_view PALEVIOLETRED = "#DB7093";
inline constexpr std::string_view PAPAYAWHIP = "#FFEFD5";
inline constexpr std::string_view PEACHPUFF = "#FFDAB9";
inline constexpr std::string_view PERU = "#CD853F";
inline constexpr std::string_view PINK = "#FFC0CB";
inline constexpr std::string_view PLUM = "#DDA0DD";
inline constexpr std::string_view POWDERBLUE = "#B0E0E6";
inline constexpr std::string_view PURPLE = "#800080";
inline constexpr std::string_view RED = "#FF0000";
inline constexpr std::string_view ROSYBROWN = "#BC8F8F";
inline constexpr std::string_view ROYALBLUE = "#4169E1";
inline constexpr std::string_view SADDLEBROWN = "#8B4513";
inline constexpr std::string_view SALMON = "#FA8072";
inline constexpr std::string_view SANDYBROWN = "#F4A460";
inline constexpr std::string_view SEAGREEN = "#2E8B57";
inline constexpr std::string_view SEASHELL = "#FFF5EE";
inline constexpr std::string_view SIENNA = "#A0522D";
// From dark to light the neutral greys run DIMGRAY 69, GRAY 80, DARKGRAY A9, SILVER C0, LIGHTGREY
// D3, GAINSBORO DC and WHITESMOKE F5.
inline constexpr std::string_view SILVER = "#C0C0C0";
inline constexpr std::string_view SKYBLUE = "#87CEEB";
inline constexpr std::string_view SLATEBLUE = "#6A5ACD";
inline constexpr std::string_view SLATEGRAY = "#708090";
inline constexpr std::string_view SNOW = "#FFFAFA";
inline constexpr std::string_view SPRINGGREEN = "#00FF7F";
inline constexpr std::string_view STEELBLUE = "#4682B4";
inline constexpr std::string_view TAN = "#D2B48C";
inline constexpr std::string_view TEAL = "#008080";
inline constexpr std::string_view THISTLE = "#D8BFD8";
inline constexpr std::string_view TOMATO = "#FF6347";
inline constexpr std::string_view TURQUOISE = "#40E0D0";
inline constexpr std::string_view VIOLET = "#EE82EE";
inline constexpr std::string_view WHEAT = "#F5DEB3";
inline constexpr std::string_view WHITE = "#FFFFFF";
inline constexpr std::string_view WHITESMOKE = "#F5F5F5";
inline constexpr std::string_view YELLOW = "#FFFF00";
inline constexpr std::string_view YELLOWGREEN = "#9ACD32";

}  // namespace velmora::TextColor
