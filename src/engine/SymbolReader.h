#pragma once

#include "engine/Clip.h"

namespace engine {

class SymbolElement;

// Builds a clip's children and timeline from its symbol's XML, as docs/assets.md describes it. One reader serves one
// element: what stands inside that element goes to the element's own clip, and its keys go to the clip that holds it.
class SymbolReader {
public:
    using Arguments = std::map<std::string, std::string, std::less<>>;

    static void build(Clip& clip, std::string_view symbol, const Arguments& arguments = {});

private:
    SymbolReader(DisplayObject& object, Clip* holder);

    void splice(std::string_view symbol, Arguments arguments);
    void readClipAttributes(SymbolElement& element);
    void readContent(const SymbolElement& element);
    void readChild(SymbolElement& element);
    void readKey(SymbolElement& key);
    void readPlacement(SymbolElement& element);
    void readDuring(SymbolElement& element);
    void addKey(Property property, Track::Key key);
    Clip& clip(const SymbolElement& inside) const;
    static std::shared_ptr<Clip> instantiate(SymbolElement& element);

    DisplayObject& object_;
    Clip* holder_;
};

}  // namespace engine
