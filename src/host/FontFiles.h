#pragma once

#include "engine/Ports.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <thread>
#include <tuple>

namespace host {

class AssetFolder;

// The game's two fonts, through FreeType. Glyphs are not hinted, so text has the same shape at every size. A new glyph
// takes tens of microseconds, and a dialog brings on dozens, so glyphs that are asked for ahead are made on threads of
// their own, each with its own faces; one that is asked for before a thread has taken it is made at once.
class FontFiles : public engine::Fonts {
public:
    // Throws if a font cannot be read.
    explicit FontFiles(const AssetFolder& assets);
    ~FontFiles() override;

    bool has(char32_t character) override;
    double advance(char32_t character, bool bold) override;
    engine::Glyph glyph(char32_t character, engine::GlyphStyle style) override;
    void prefetch(std::span<const char32_t> characters, engine::GlyphStyle style) override;

private:
    struct Faces;
    using Key = std::tuple<char32_t, bool, int, int>;
    // A glyph that was asked for ahead. Whoever takes it first makes it.
    struct Order {
        Key key;
        engine::GlyphStyle style;
        std::atomic<bool> isTaken = false;
        std::promise<engine::Glyph> made = {};
    };

    static engine::Glyph rasterise(const Faces& faces, char32_t character, engine::GlyphStyle style);
    void keep(const Key& key, engine::Glyph glyph);
    void work(const std::stop_token& stop);

    std::unique_ptr<Faces> faces_;
    std::map<Key, engine::Glyph> glyphs_;
    std::map<Key, std::pair<std::shared_ptr<Order>, std::future<engine::Glyph>>> ordered_;
    std::mutex mutex_;
    std::condition_variable_any ordersWait_;
    std::deque<std::shared_ptr<Order>> orders_;
    std::vector<std::jthread> makers_;  // last, for they use all of the above
};

}  // namespace host
