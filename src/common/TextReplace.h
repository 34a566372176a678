#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class TextField;
}

namespace velmora {

// Fills the placeholders of a text field whose wording is laid out in a symbol. Every call starts from the template
// again, so a countdown calls it each frame:
//
//     left_.replace({{"AA", stored}, {"BB", capacity}});
class TextReplace {
public:
    struct Placeholder {
        std::string_view key;
        std::string value;  // may hold markup
    };

    // The template is `baseText`, or else what the field shows now. The field outlives this object.
    explicit TextReplace(engine::TextField& field, std::string baseText = {});

    // Replaces the first occurrence of each key, in the order given.
    void replace(std::initializer_list<Placeholder> placeholders) const;
    // Puts the hours, minutes and seconds of a duration in place of "AA", "BB" and "CC".
    void replaceTime(std::int64_t duration) const;

private:
    engine::TextField& targetTextField_;
    std::string baseText_;
};

}  // namespace velmora
