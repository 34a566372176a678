/*
 * Builds one self-contained SVG document from a file and all the files it draws on. Includes are
 * expanded first, in each file as it is read; then PartCollector follows the references, loads
 * every file they name once, gives its ids a prefix of their own and rewrites the references to
 * match. In the end the contents of the other files are copied into a defs element at the front of
 * the drawing. Loading and resolving call each other, and the map of parts is what ends circles
 * between files.
 */
#include "bake/SvgParts.h"

#include "bake/Files.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr int kDeepestInclude = 8;

using Ids = std::set<std::string>;
using Rewrite = std::function<std::string(const std::string& reference)>;

void forEachNode(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit)
{
    visit(node);
    for (const auto child : node.children())
        forEachNode(child, visit);
}

// Gives the ids as written, so load has to call this before it adds the prefix.
Ids idsBelow(pugi::xml_node root)
{
    Ids ids;
    for (const auto& id : root.select_nodes(".//@id"))
        ids.insert(id.attribute().value());
    return ids;
}

std::string rewriteUrls(std::string text, const Rewrite& rewrite)
{
    constexpr std::string_view kOpening = "url(";
    for (auto at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at + 1)) {
        // Quotes and spaces around the reference stay in place: in url('#a') only #a is replaced.
        // If nothing follows the bracket, begin is npos, which makes end npos too and leads to the
        // error.
        const auto begin = text.find_first_not_of("'\" ", at + kOpening.size());
        const auto end = text.find_first_of("'\" )", begin);
        if (end == std::string::npos)
            throw std::runtime_error{"a url( is not closed"};
        text.replace(begin, end - begin, rewrite(text.substr(begin, end - begin)));
    }
    return text;
}

void rewriteReferences(pugi::xml_node root, const Rewrite& rewrite)
{
    // Works for nodes and attributes alike, since both have value and set_value. An element's own
    // value is empty and is passed over.
    const auto rewriteValue = [&](auto holder) {
        if (std::string_view{holder.value()}.find("url(") != std::string_view::npos)
            holder.set_value(rewriteUrls(holder.value(), rewrite).c_str());
    };
    forEachNode(root, [&](pugi::xml_node node) {
        rewriteValue(node);  // the text of a style sheet
        for (auto attribute : node.attributes()) {
            // Matches both href and xlink:href, whose whole value is the reference.
            if (std::string_view{attribute.name()}.ends_with("href"))
                attribute.set_value(rewrite(attribute.value()).c_str());
            else
                rewriteValue(attribute);
        }
    });
}

pugi::xml_document readWithIncludes(const fs::path& file, int depth = 0)
{
    // The first file has depth 0, so includes may nest 8 deep. The limit ends the recursion when a
    // file includes itself, directly or through others.
    if (depth > kDeepestInclude)
        throw std::runtime_error{file.filename().string() + " includes itself"};
    auto document = readXml(file);
    // The matches are gathered before the loop, so replacing elements does not disturb it. Nested
    // includes are already expanded in the copy that is inserted.
    for (const auto& found : document.select_nodes("//*[local-name()='include']")) {
        const auto include = found.node();
        const auto included = readWithIncludes(file.parent_path() / include.attribute("href").value(), depth + 1);
        include.parent().insert_copy_before(included.document_element(), include);
        include.parent().remove_child(include);
    }
    return document;
}

// Gathers the files that one drawing refers to, directly or through each other.
class PartCollector {
public:
    struct Part {
        std::string prefix;  // keeps its ids apart from those of the other files
        Ids ids;
        pugi::xml_document document;
    };

    pugi::xml_document collect(const fs::path& file)
    {
        // This must be the first load, since the first file is the one that gets no prefix. The
        // reference stays valid while further parts arrive, because a map does not move its
        // elements.
        auto& drawing = load(file).document;
        auto definitions = drawing.document_element().prepend_child("defs");
        for (const auto& [path, part] : parts_)
            if (&part.document != &drawing)
                for (const auto child : part.document.document_element().children())
                    definitions.append_copy(child);
        return std::move(drawing);
    }

private:
    Part& load(const fs::path& file)
    {
        // Normalising the path makes a/../b.svg and b.svg one entry, so a file is not copied in
        // twice. The entry exists before its references are followed; a file that leads back here
        // gets it as it stands.
        const auto [entry, isNew] = parts_.try_emplace(file.lexically_normal());
        Part& part = entry->second;
        if (!isNew)
            return part;
        // The new entry is already counted, so the first file has size 1 and an empty prefix, and
        // the second gets "part2-".
        part.prefix = parts_.size() == 1 ? "" : "part" + std::to_string(parts_.size()) + "-";
        part.document = readWithIncludes(file);
        part.ids = idsBelow(part.document);
        for (const auto& id : part.document.select_nodes("//@id"))
            id.attribute().set_value((part.prefix + id.attribute().value()).c_str());
        // Prefix and ids must be set by now, because resolving may load a file that refers back to
        // this one and looks them up. Included content is part of this document, so its references
        // are taken relative to this file as well.
        rewriteReferences(part.document, [&](const std::string& reference) { return resolve(reference, file); });
        return part;
    }

    std::string resolve(const std::string& reference, const fs::path& from)
    {
        // Embedded data needs no other file.
        if (reference.starts_with("data:"))
            return reference;
        const auto hash = reference.find('#');
        if (hash == std::string::npos)
            throw std::runtime_error{"the reference \"" + reference + "\" names no element"};
        // In drawings/a.svg, "shapes.svg#leaf" loads drawings/shapes.svg and, if that is the
        // second file, becomes "#part2-leaf". A reference that starts with # finds its own file,
        // which is already in the map.
        const Part& part = load(hash == 0 ? from : from.parent_path() / reference.substr(0, hash));
        const std::string id = reference.substr(hash + 1);
        if (part.ids.contains(id))
            return "#" + part.prefix + id;
        // A part may leave a gradient or a shape for the drawing that uses it to define.
        if (hash == 0 && !part.prefix.empty())
            return reference;
        throw std::runtime_error{"the reference \"" + reference + "\" leads nowhere"};
    }

    std::map<fs::path, Part> parts_;
};

}  // namespace

pugi::xml_document readSvgWithParts(const fs::path& file)
{
    auto document = PartCollector{}.collect(file);
    if (std::string_view{document.document_element().name()} != "svg")
        throw std::runtime_error{"the root element is not svg"};
    return document;
}

}  // namespace bake
