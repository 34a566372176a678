#pragma once

#include "engine/Clip.h"
#include "engine/Picture.h"

namespace engine {

class Assets;

// The symbols and pictures of the baked assets, by name. A symbol may be bound to a class, which is then made wherever
// the symbol is placed or asked for. docs/assets.md describes the symbol files.
class Library {
public:
    explicit Library(Assets& assets);
    ~Library();

    // T's constructor hands the symbol's name to `Clip`. If it takes a `std::string_view` it is given that name, so
    // that one class can serve several symbols.
    template <class T>
    void bind(const std::string& symbol)
    {
        factories_[symbol] = [symbol]() -> std::shared_ptr<Clip> {
            if constexpr (std::is_constructible_v<T, std::string_view>)
                return make<T>(std::string_view{symbol});
            else
                return make<T>();
        };
    }

    bool hasSymbol(std::string_view symbol) const;
    std::vector<std::string> symbolNames() const;
    // Throws for an unknown symbol.
    std::shared_ptr<Clip> create(std::string_view symbol) const;

    // Throws for an unknown picture.
    Picture picture(std::string_view name) const;
    // None for an unknown picture.
    Picture findPicture(std::string_view name) const;

    // Adds the symbols of one file's text; `source` names it in error messages.
    void addSymbols(std::string_view xml, std::string_view source);

private:
    friend class SymbolReader;
    struct Documents;

    Assets& assets_;
    std::unique_ptr<Documents> documents_;
    std::map<std::string, std::function<std::shared_ptr<Clip>()>, std::less<>> factories_;
};

}  // namespace engine
