#pragma once

#include "engine/Library.h"

#include <pugixml.hpp>

#include <list>

namespace engine {

// The parsed symbol files. They have a header of their own so that only the library and its reader see the XML parser.
struct Library::Documents {
    std::list<pugi::xml_document> files;
    std::map<std::string, pugi::xml_node, std::less<>> symbols;
};

}  // namespace engine
