#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {

// One element of a symbol file, with the parameters of the symbol that it stands in filled in. It remembers which
// attributes were read, so that a misspelt one is an error instead of a silent default.
class SymbolElement {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    SymbolElement(pugi::xml_node node, std::string_view symbol, const Parameters& parameters);

    std::string_view tag() const { return tag_; }
    std::vector<SymbolElement> children() const;

    std::optional<std::string> text(std::string_view attribute);
    std::optional<double> number(std::string_view attribute);
    std::optional<bool> flag(std::string_view attribute);
    std::optional<Color> color(std::string_view attribute);
    std::string requiredText(std::string_view attribute);
    double requiredNumber(std::string_view attribute);
    // Its "with-" attributes.
    Parameters arguments();
    // Its content as a text field's markup.
    std::string markup() const;

    // Numbers between spaces or commas.
    std::vector<double> parseNumbers(std::string_view list) const;
    Color parseColor(std::string_view value) const;

    void failOnUnread() const;
    [[noreturn]] void fail(const std::string& what) const;

private:
    // The attribute's value as the file has it, noted as read.
    std::optional<std::string_view> read(std::string_view attribute);
    std::string filledIn(std::string value) const;

    struct Attribute {
        std::string_view name;
        std::string_view value;
        bool read = false;
    };

    pugi::xml_node node_;
    std::string_view tag_;
    std::string_view symbol_;
    const Parameters* parameters_;
    // Taken from the node once: each step through the node's own attributes is a call into the parser's library, and an
    // element is asked for a dozen attributes that it mostly does not have.
    std::vector<Attribute> attributes_;
};

// The pieces of a text between any of the separators.
std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators = " ,");

}  // namespace engine
