#pragma once

#include "engine/Ports.h"

#include <map>
#include <tuple>

namespace host {

class AssetFolder;

// The game's two fonts, through FreeType. Glyphs are not hinted, so text has the same shape at every size.
class FontFiles : public engine::Fonts {
public:
    // Throws if a font cannot be read.
    explicit FontFiles(const AssetFolder& assets);
    ~FontFiles() override;

    bool has(char32_t character) override;
    double advance(char32_t character, bool bold) override;
    engine::Glyph glyph(char32_t character, engine::GlyphStyle style) override;

private:
    struct Faces;

    engine::Glyph rasterise(char32_t character, engine::GlyphStyle style) const;

    std::unique_ptr<Faces> faces_;
    std::map<std::tuple<char32_t, bool, int, int>, engine::Glyph> glyphs_;
};

}  // namespace host
