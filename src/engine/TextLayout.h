#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

// Reading markup and breaking text into lines, apart from the field that shows the result.
namespace engine {

class Fonts;

// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

struct TextRun {
    std::string text;
    std::optional<Color> color;
};

// Understands <font color="#…">, <br/> and character entities. What is not well formed is taken as plain text.
std::vector<TextRun> parseMarkup(std::string_view markup);
std::string escapeMarkup(std::string_view text);

struct TextLine {
    struct Character {
        char32_t code;
        double x;
        std::optional<Color> color;
    };
    std::vector<Character> characters;
    double width = 0;
};

// Breaks at CR and LF and, to stay within `maxWidth`, at spaces; a word too long for a line breaks between syllables.
std::vector<TextLine> breakLines(const std::vector<TextRun>& runs, Fonts& fonts, double size, bool bold,
                                 double maxWidth);

}  // namespace engine
