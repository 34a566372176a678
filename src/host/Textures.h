#pragma once

#include "engine/Picture.h"
#include "host/Coverage.h"
#include "host/Gl.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <list>
#include <optional>
#include <span>
#include <unordered_map>

namespace host {

// Keeps pictures in textures while they are in use. Small ones share the pages of an atlas, so that neighbouring
// batches merge. Large ones have a texture each, and while they are drawn small, a copy in the atlas of the levels
// that are read. Both keep within one budget: the atlas takes the pages that it needs, and of the large pictures the
// least recently drawn go first.
class Textures {
public:
    struct Placement {
        GLuint texture = 0;
        engine::Rect area{0, 0, 1, 1};  // in texture coordinates
        bool opaque = false;            // known only for pictures outside the atlas
    };

    struct Use {
        engine::Picture picture;
        double magnification = 1;       // the most pixels of the target that one of its own is drawn across
        double leastMagnification = 1;  // the same of the part that it is drawn smallest in
        bool hidden = false;
    };

    Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    // Frees what is dead or over the budget, which ends all earlier placements, and uploads those of the frame's
    // pictures that are missing. `density` is the target's. Hidden ones come a few in a frame, so a screen that is
    // built behind the curtain holds none up for long; the largest are decoded on threads of their own and come in
    // the first frame after. Tells whether it has uploaded any.
    bool beginFrame(std::span<const Use> uses, double density);
    // For one of the frame's pictures that is not hidden.
    const Placement& placement(const engine::Picture& picture) const;

    // None unless the picture is in a texture.
    const Coverage* coverage(const engine::Picture& picture) const;

    std::size_t bytes() const;

private:
    // A square texture filled row by row with cells of like height.
    struct Page {
        struct Shelf {
            int top;
            int height;
            int used;
        };
        Page();
        std::optional<glm::ivec2> allocate(int width, int height);

        gl::Texture texture;
        std::vector<Shelf> shelves;
    };
    struct Entry {
        std::weak_ptr<const engine::Image> picture;
        Placement placement;
        Coverage coverage;
        std::unique_ptr<gl::Texture> own;  // none in the atlas
        glm::ivec4 cell{};                 // in the atlas: its page's pixels, margin included
        std::size_t ownBytes = 0;
        glm::ivec2 ownSize{};
        int ownLevels = 0;
        int width = 0;
        std::uint64_t lastFrame = 0;
        std::uint64_t arrival = 0;
        // Of a large picture that is drawn small: a copy in the atlas of the levels that are read, from `shrink` on.
        engine::Picture miniature = nullptr;
        int shrink = 0;
        bool drawsMiniature = false;  // in this frame
    };

    struct Upload;

    struct Ahead;
    void load(std::span<Upload> uploads);
    void add(std::span<Upload> uploads);
    std::vector<Upload> arrivedAhead();
    void startAhead(const engine::Picture& picture, int width);
    void addToAtlas(Entry& entry, const Upload& upload);
    static void addAlone(Entry& entry, const Upload& upload);
    void trimAtlas(std::span<const Use> uses);
    bool moveToOnePage(std::span<const Use> uses);
    static bool copyToPage(std::span<Entry* const> entries, Page& page);
    void trimOwnTextures(std::size_t arriving);
    void placeMiniatures(std::span<const Use> uses);
    bool hasMiniature(const Entry& entry, int shrink) const;
    std::size_t ownBytes() const;

    std::unordered_map<const engine::Image*, Entry> entries_;
    std::list<Page> pages_;
    std::uint64_t frame_ = 0;
    std::uint64_t atlasBegun_ = 0;  // the frames in which the first and the latest page were added
    std::uint64_t atlasGrown_ = 0;
    // Of each picture that the frame shows, the least and the most that it is magnified.
    std::unordered_map<const engine::Image*, glm::dvec2> magnifications_;
    std::list<Ahead> ahead_;  // last, for its threads may still be at work
};

}  // namespace host
