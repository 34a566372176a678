#pragma once

#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

// Finds texts that a player could not read well. Each fault is a line that quotes the text.
namespace velmora::test {

// Texts in and below the object, hidden ones too, that spill out of their box or are set smaller than size 20.
std::vector<std::string> misfits(const engine::DisplayObject& root);

// The same for what is visible of something that stands at rest on the stage, where the scale of what holds a text
// counts too, and where a text must neither leave the stage nor run into another.
std::vector<std::string> misfitsOnStage(const engine::DisplayObject& root);

}  // namespace velmora::test
