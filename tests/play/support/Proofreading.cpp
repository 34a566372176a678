/*
 * Walks a display tree, collects its text fields and returns one line for each fault. Both entry
 * points share the walk and the check of a single field. The stage variant skips what is hidden,
 * measures sizes as scaled on the stage, and also compares where the letters lie. An empty result
 * means no fault was found.
 */
#include "play/support/Proofreading.h"

#include "engine/Container.h"
#include "engine/Runtime.h"
#include "engine/TextField.h"

#include <cmath>

namespace velmora::test {
namespace {

using engine::DisplayObject;
using engine::TextField;
using Fields = std::vector<const TextField*>;

constexpr double kSmallestSize = 20;

void gather(const DisplayObject& object, bool hiddenToo, Fields& fields)
{
    // Returning here drops everything below a hidden object too, so a visible text in a hidden
    // container is not collected. Parents above the starting object are not looked at.
    if (!hiddenToo && (!object.visible || object.alpha == 0))
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && !field->text().empty()) {
        fields.push_back(field);
    } else if (const auto* container = dynamic_cast<const engine::Container*>(&object)) {
        for (const auto& child : container->children())
            gather(*child, hiddenToo, fields);
    }
}

std::string quoted(const TextField& field)
{
    return field.name + " \"" + field.text() + '"';
}

void checkFit(const TextField& field, double scale, std::vector<std::string>& faults)
{
    if (field.overflows())
        faults.push_back(quoted(field) + " spills out of its box");
    // The small tolerance keeps a size that rounding left just under 20 from counting as a fault.
    if (const double size = field.fittedSize() * scale; size < kSmallestSize - 1e-6)
        faults.push_back(quoted(field) + " has size " + std::to_string(size));
}

// The part of the box that the letters take, on the stage.
engine::Rect inkOf(const TextField& field)
{
    // The alignment decides where the spare room goes. In a box 100 wide with text 60 wide, a
    // fraction of 0.5 puts the letters 20 from the left edge.
    const auto box = field.localBounds();
    return field.stageMatrix().boundsOf(
        {box.x + (box.width - field.textWidth()) * fractionOf(field.style().align),
         box.y + (box.height - field.textHeight()) * fractionOf(field.style().verticalAlign), field.textWidth(),
         field.textHeight()});
}

}  // namespace

std::vector<std::string> misfits(const DisplayObject& root)
{
    Fields fields;
    gather(root, true, fields);
    std::vector<std::string> faults;
    for (const auto* field : fields)
        checkFit(*field, 1, faults);
    return faults;
}

std::vector<std::string> misfitsOnStage(const DisplayObject& root)
{
    Fields fields;
    gather(root, false, fields);
    std::vector<std::string> faults;
    for (auto next = fields.begin(); next != fields.end();) {
        // Stepping on before the inner loop starts means that each pair of texts is compared once
        // and no text with itself.
        const auto& field = **next++;
        const auto matrix = field.stageMatrix();
        // The length of (c, d) is the vertical scale, and it holds for rotated texts too. A fitted
        // size of 30 with c = 0 and d = 0.5 counts as 15, which is too small.
        checkFit(field, std::hypot(matrix.c, matrix.d), faults);

        const auto ink = inkOf(field);
        if (ink.x < 0 || ink.right() > engine::kStageWidth)
            faults.push_back(quoted(field) + " leaves the stage");
        for (auto other = next; other != fields.end(); ++other) {
            // The same words twice are a text and its shadow.
            if ((*other)->text() != field.text() && ink.intersects(inkOf(**other)))
                faults.push_back(quoted(field) + " runs into " + quoted(**other));
        }
    }
    return faults;
}

}  // namespace velmora::test
