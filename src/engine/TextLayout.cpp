/*
 * Turns marked-up UTF-8 text into coloured runs, and runs into lines of placed characters. The
 * runs that parseMarkup returns feed breakLines, which decodes them and appends one character at a
 * time, moving the last word down when a line is full. A character's x counts from the start of
 * its own line, so it has to be shifted whenever the character changes lines.
 */
#include "engine/TextLayout.h"

#include "engine/Ports.h"

#include <pugixml.hpp>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Walks the nodes depth first, so runs come out in reading order. Text takes the nearest enclosing
// colour that parsed, or none.
void collectRuns(pugi::xml_node parent, std::optional<Color> color, std::vector<TextRun>& runs)
{
    for (const auto node : parent.children()) {
        if (node.type() != pugi::node_element) {
            runs.push_back({node.value(), color});
        } else if (std::string_view{node.name()} == "br") {
            runs.push_back({"\n", color});
        } else {
            const auto own = Color::parse(node.attribute("color").value());
            collectRuns(node, own ? own : color, runs);
        }
    }
}

bool isSpace(const TextLine::Character& character)
{
    return character.code == U' ';
}

// Moves the last word of a full line to a new one; nothing moves if the line is one word.
TextLine takeLastWord(TextLine& line)
{
    auto& characters = line.characters;
    const auto space = std::find_if(characters.rbegin(), characters.rend(), isSpace);
    if (space == characters.rend())
        return {};

    // With characters 10 wide, "ab cd" has width 50 and its space at x 20. "cd" leaves with width
    // 20, its x values shifted from 30 and 40 to 0 and 10; the line keeps "ab" with width 20, and
    // the space is dropped.
    const double start = space.base() == characters.end() ? line.width : space.base()->x;
    TextLine rest{{space.base(), characters.end()}, line.width - start};
    for (auto& character : rest.characters)
        character.x -= start;
    line.width = space->x;
    characters.erase(std::prev(space.base()), characters.end());
    return rest;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence length, 0 for ASCII. C3 A9 counts 2, so the lead
        // keeps its low five bits, 3, and the next byte adds six more: U+00E9.
        const int length = std::countl_one(lead);
        char32_t code = lead & 0x7FU >> length;
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[at++] & 0x3FU);
        // A lone continuation byte counts 1, and a sequence cut short leaves bytes missing. The
        // byte that cut it short is not consumed yet and is decoded next as a lead.
        decoded += length == 1 || length > 4 || missing > 0 ? kReplacement : code;
    }
    return decoded;
}

std::vector<TextRun> parseMarkup(std::string_view markup)
{
    pugi::xml_document document;
    // The fragment flag admits text without a root element; the whitespace flag keeps nodes of
    // spaces alone, such as the gap between two coloured words.
    if (!document.load_buffer(markup.data(), markup.size(),
                              pugi::parse_fragment | pugi::parse_escapes | pugi::parse_ws_pcdata, pugi::encoding_utf8))
        return {{std::string{markup}, std::nullopt}};
    std::vector<TextRun> runs;
    collectRuns(document, std::nullopt, runs);
    return runs;
}

std::string escapeMarkup(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::vector<TextLine> breakLines(const std::vector<TextRun>& runs, Fonts& fonts, double size, bool bold,
                                 double maxWidth)
{
    // Empty text still gives one line, without characters.
    std::vector<TextLine> lines(1);
    char32_t previous = 0;
    for (const auto& run : runs) {
        for (const char32_t code : decodeUtf8(run.text)) {
            // Remembered across runs, so a CR LF pair split between two of them makes one new
            // line.
            const bool afterReturn = std::exchange(previous, code) == U'\r';
            if (code == U'\r' || code == U'\n') {
                if (code == U'\r' || !afterReturn)
                    lines.emplace_back();
                continue;
            }
            // Spaces skip the width test and may hang over the edge. The loop runs at most twice:
            // if the word moved down is still too wide with this character, the second pass finds
            // no space and opens an empty line, where even a character wider than the limit is
            // placed.
            const double advance = fonts.advance(code, bold) * size;
            while (code != U' ' && !lines.back().characters.empty() && lines.back().width + advance > maxWidth)
                lines.push_back(takeLastWord(lines.back()));
            lines.back().characters.push_back({code, lines.back().width, run.color});
            lines.back().width += advance;
        }
    }
    return lines;
}

}  // namespace engine
