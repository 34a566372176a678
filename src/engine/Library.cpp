/*
 * Indexes the symbols of the parsed XML files by name and makes clips from them. The constructor
 * loads each symbol file and throws if one is missing, malformed or repeats a symbol. Pictures are
 * not kept here but asked of the assets each time.
 */
#include "engine/Library.h"

#include "engine/LibraryDocuments.h"
#include "engine/Ports.h"

#include <stdexcept>

namespace engine {

Library::Library(Assets& assets) : assets_(assets), documents_(std::make_unique<Documents>())
{
    for (const auto& path : assets.symbolFiles()) {
        const auto xml = assets.text(path);
        if (!xml)
            throw std::runtime_error{path + " is missing"};
        addSymbols(*xml, path);
    }
}

// Defined here because the unique_ptr needs the whole of Documents to destroy it, and the header
// only declares it.
Library::~Library() = default;

void Library::addSymbols(std::string_view xml, std::string_view source)
{
    const auto fail = [source](const std::string& what) {
        throw std::runtime_error{std::string{source} + ": " + what};
    };
    // The symbol nodes point into their document, so it has to outlive them and stay in place; a
    // list does not move its elements as it grows.
    auto& file = documents_->files.emplace_back();
    if (const auto parsed = file.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        !parsed)
        fail(parsed.description());

    for (const auto symbol : file.child("library").children("symbol")) {
        const std::string name = symbol.attribute("name").value();
        if (!documents_->symbols.emplace(name, symbol).second)
            fail("the symbol " + name + " exists twice");
    }
}

bool Library::hasSymbol(std::string_view symbol) const
{
    return documents_->symbols.contains(symbol);
}

std::vector<std::string> Library::symbolNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, node] : documents_->symbols)
        names.push_back(name);
    return names;
}

std::shared_ptr<Clip> Library::create(std::string_view symbol) const
{
    const auto factory = factories_.find(symbol);
    // A bound class wins, and the documents are not consulted here; an unbound name goes to a
    // plain Clip.
    return factory == factories_.end() ? make<Clip>(symbol) : factory->second();
}

Picture Library::picture(std::string_view name) const
{
    if (auto found = findPicture(name))
        return found;
    throw std::runtime_error{"the library has no picture " + std::string{name}};
}

Picture Library::findPicture(std::string_view name) const
{
    return assets_.picture(name);
}

}  // namespace engine
