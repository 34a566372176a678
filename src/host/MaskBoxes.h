#pragma once

#include "engine/DrawList.h"

#include <glm/vec2.hpp>

namespace host {

// Masks that are upright rectangles, as scrolling areas and gauges have, become scissor boxes: a mask in the stencil
// costs two passes over its area and a test on every pixel inside it, a box nothing. The others stay in the stencil,
// with the boxes of those around them. A box holds the pixels whose centres the rectangle covers, as the stencil would.
class MaskBoxes {
public:
    // In pixels of the target, rows from the top; the ends are not in it.
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool isEmpty() const { return right <= left || bottom <= top; }
        Box operator&(const Box& other) const;
        bool operator==(const Box&) const = default;
    };

    // What becomes of one batch of the list.
    struct Treatment {
        bool isDrawn = true;  // false for the drawing of a mask that a box has replaced
        int maskDepth = 0;    // of the masks that remain in the stencil
        Box box;              // the batch touches nothing outside it
    };

    // For a target of `pixels` that shows `area`. A list whose masks do not nest as `addMasked` makes them keeps them
    // all in the stencil.
    void plan(const engine::DrawList& list, const engine::Rect& area, glm::ivec2 pixels);
    const Treatment& operator[](std::size_t batch) const { return treatments_[batch]; }

private:
    struct Open {
        bool isBox;
        bool isRemoving;
        Box box;
    };

    bool tryToPlan(const engine::DrawList& list, const engine::Rect& area, glm::ivec2 pixels);
    std::optional<Box> boxOf(const engine::DrawList& list, const engine::DrawList::Batch& batch,
                             const engine::Rect& area, glm::ivec2 pixels) const;
    int stencilDepth() const;

    std::vector<Treatment> treatments_;
    std::vector<Open> open_;
};

}  // namespace host
