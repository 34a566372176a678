#pragma once

#include "engine/Picture.h"

#include <cstdint>

namespace host {

// A coarse map of where a picture is clear and where it is solid. Asking about a box takes the same short time whatever
// its size.
class Coverage {
public:
    enum class Kind { Clear, Mixed, Solid };

    // Solid everywhere, as plain colour is.
    Coverage() = default;
    explicit Coverage(const engine::Pixels& pixels);

    // Of a box in texture coordinates, with the texels that a filter reads around it. Beyond 0 to 1 the edge repeats.
    Kind within(glm::vec2 from, glm::vec2 to) const;
    bool isSolid() const { return sums_.empty(); }
    // The same for coverages of the same pixels, and for no two others but those that are solid everywhere.
    std::uint64_t id() const { return id_; }

private:
    // Counts of the cells above and to the left of a corner: x of those that are not clear, y of those not solid.
    glm::ivec2& sum(int x, int y) { return sums_[y * (cells_.x + 1) + x]; }
    glm::ivec2 sum(int x, int y) const { return sums_[y * (cells_.x + 1) + x]; }

    std::uint64_t id_ = 0;
    glm::vec2 size_{};
    glm::ivec2 cells_{};
    std::vector<glm::ivec2> sums_;
};

}  // namespace host
