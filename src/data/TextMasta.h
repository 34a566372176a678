#pragma once

#include <string>
#include <string_view>

namespace engine {
class Assets;
}

namespace velmora {

// The master texts, each found by its name. They are the files of assets/master, read when they are asked for.
class TextMasta {
public:
    explicit TextMasta(const engine::Assets& assets) : assets_(assets) {}

    // The text with CR for every line break. Throws if there is no such text.
    std::string field(std::string_view name) const;

private:
    const engine::Assets& assets_;
};

}  // namespace velmora
