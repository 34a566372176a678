/*
 * Gives typed access to one XML element of a symbol. The constructor gathers the attributes as
 * views; the typed readers go through `read`, which marks the attribute, and fill in {name}
 * placeholders from the parameters before they convert the text. Once a caller has taken all it
 * knows, `failOnUnread` turns a leftover attribute into an error, so that call has to come last.
 * Errors found here leave through `fail`, which throws with the symbol and the element named.
 */
#include "engine/SymbolElement.h"

#include "engine/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kArgumentPrefix = "with-";

// The file's own line breaks and indentation count as one space, and as nothing at either end of a piece of text.
std::string unfolded(std::string_view text)
{
    if (text.find('\n') == std::string_view::npos)
        return std::string{text};

    // Words are joined by single spaces, and a blank at either end survives only if it is exactly
    // one space: " a", a line break and an indented "b" become " a b". That space matters next to
    // a font element, where it parts two words.
    std::string joined;
    for (const auto word : splitWords(text, " \n"))
        joined.append(joined.empty() ? "" : " ").append(word);
    if (!joined.empty() && text.substr(0, text.find_first_not_of(" \n")) == " ")
        joined.insert(0, " ");
    if (!joined.empty() && text.substr(text.find_last_not_of(" \n") + 1) == " ")
        joined += ' ';
    return joined;
}

std::string markupOf(pugi::xml_node parent)
{
    std::string markup;
    for (const auto node : parent.children()) {
        const std::string_view tag = node.name();
        if (node.type() == pugi::node_pcdata) {
            // Escaped before tags are put around it, so that a literal angle bracket in the text
            // is not taken for markup.
            markup += escapeMarkup(unfolded(node.value()));
        } else if (tag == "br") {
            markup += '\n';
        } else if (tag == "font") {
            // In small letters, so that a placeholder such as "AA" is never found inside a colour.
            std::string color = node.attribute("color").value();
            // A colour without # may be a placeholder such as {Accent}, whose name must keep its
            // case to be found among the parameters.
            if (color.starts_with('#'))
                std::ranges::transform(color, color.begin(), [](unsigned char c) { return std::tolower(c); });
            markup += "<font color='" + color + "'>" + markupOf(node) + "</font>";
        }
    }
    return markup;
}

}  // namespace

// The words are views into `text`, which must outlive them. Neighbouring separators count as one,
// so "1, 2" gives two words, and blank text gives none.
std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // For the last word this may be npos: the word then runs to the end of the text, and the
        // next search finds nothing, which ends the loop.
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

// The attributes, the symbol's name and the parameters are borrowed, so the XML document and the
// caller's string and map must outlive the element.
SymbolElement::SymbolElement(pugi::xml_node node, std::string_view symbol, const Parameters& parameters)
    : node_(node), tag_(node.name()), symbol_(symbol), parameters_(&parameters)
{
    for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
        attributes_.push_back({attribute.name(), attribute.value()});
}

std::vector<SymbolElement> SymbolElement::children() const
{
    std::vector<SymbolElement> elements;
    for (const auto child : node_.children()) {
        // A child starts with marks of its own, so it needs its own `failOnUnread`; checking the
        // parent does not cover it.
        if (child.type() == pugi::node_element)
            elements.emplace_back(child, symbol_, *parameters_);
    }
    return elements;
}

std::optional<std::string_view> SymbolElement::read(std::string_view attribute)
{
    for (auto& candidate : attributes_) {
        if (candidate.name == attribute) {
            candidate.read = true;
            return candidate.value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> SymbolElement::text(std::string_view attribute)
{
    const auto value = read(attribute);
    return value ? std::optional{filledIn(std::string{*value})} : std::nullopt;
}

std::optional<double> SymbolElement::number(std::string_view attribute)
{
    const auto raw = read(attribute);
    if (!raw)
        return std::nullopt;
    // Most are one plain number, which needs no copy.
    double plain = 0;
    const char* end = raw->data() + raw->size();
    // Both tests are needed, since "12px" parses as 12 but stops early. What is not wholly a
    // number, such as "{w}" or " 12", takes the slower path, where exactly one number must remain
    // after filling in.
    if (const auto [stop, error] = std::from_chars(raw->data(), end, plain); error == std::errc{} && stop == end)
        return plain;
    const auto numbers = parseNumbers(filledIn(std::string{*raw}));
    if (numbers.size() != 1)
        fail(std::string{attribute} + " needs one number");
    return numbers.front();
}

std::optional<bool> SymbolElement::flag(std::string_view attribute)
{
    const auto value = text(attribute);
    if (value && value != "true" && value != "false")
        fail(std::string{attribute} + " is neither true nor false");
    return value ? std::optional{value == "true"} : std::nullopt;
}

std::optional<Color> SymbolElement::color(std::string_view attribute)
{
    const auto value = text(attribute);
    return value ? std::optional{parseColor(*value)} : std::nullopt;
}

std::string SymbolElement::requiredText(std::string_view attribute)
{
    if (auto value = text(attribute))
        return *value;
    fail(std::string{attribute} + " is missing");
}

double SymbolElement::requiredNumber(std::string_view attribute)
{
    if (const auto value = number(attribute))
        return *value;
    fail(std::string{attribute} + " is missing");
}

SymbolElement::Parameters SymbolElement::arguments()
{
    Parameters arguments;
    for (const auto& attribute : attributes_) {
        // `requiredText` marks the attribute and fills in this symbol's own parameters, so
        // with-label="{title}" hands the outer title on under the name label.
        if (attribute.name.starts_with(kArgumentPrefix))
            arguments.emplace(attribute.name.substr(kArgumentPrefix.size()), requiredText(attribute.name));
    }
    return arguments;
}

std::string SymbolElement::markup() const
{
    // Parameters go in after the text was escaped, so tags in a parameter's value count as markup.
    return filledIn(markupOf(node_));
}

std::vector<double> SymbolElement::parseNumbers(std::string_view list) const
{
    std::vector<double> numbers;
    for (const auto word : splitWords(list)) {
        const char* end = word.data() + word.size();
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end)
            fail(std::string{word} + " is not a number");
    }
    return numbers;
}

Color SymbolElement::parseColor(std::string_view value) const
{
    if (const auto parsed = Color::parse(value))
        return *parsed;
    fail(std::string{value} + " is not a colour");
}

void SymbolElement::failOnUnread() const
{
    for (const auto& attribute : attributes_) {
        if (!attribute.read)
            fail("unknown attribute " + std::string{attribute.name});
    }
}

void SymbolElement::fail(const std::string& what) const
{
    // Taken straight from the node, so a placeholder in the name shows unfilled and the name does
    // not count as read.
    const std::string name = node_.attribute("name").value();
    throw std::runtime_error{"symbol " + std::string{symbol_} + ", <" + node_.name() +
                             (name.empty() ? "" : " " + name) + ">: " + what};
}

std::string SymbolElement::filledIn(std::string value) const
{
    for (auto open = value.find('{'); open != std::string::npos;) {
        const auto length = value.find('}', open) - open + 1;
        const auto parameter = parameters_->find(std::string_view{value}.substr(open + 1, length - 2));
        if (parameter == parameters_->end() || open + length > value.size())
            fail("no parameter for " + value);
        value.replace(open, length, parameter->second);
        // The search goes on behind the inserted text, so braces in a parameter's value stay as
        // they are. In "{a}-{b}" with "x" for a, the first round replaces three characters at 0
        // and looks on from 1.
        open = value.find('{', open + parameter->second.size());
    }
    return value;
}

}  // namespace engine
