#pragma once

#include "engine/DisplayObject.h"

namespace engine {

class SymbolElement;

// The picture, panel, text field or shape that an element of a symbol file describes; none for any other element.
std::shared_ptr<DisplayObject> readLeaf(SymbolElement& element);

}  // namespace engine
