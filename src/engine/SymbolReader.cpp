/*
 * Builds a clip from its symbol's XML by walking the elements recursively. `build` splices the
 * symbol's root into the clip and then starts the timeline; `readContent` hands each inner element
 * to the method for its tag, and `readChild` makes a new reader for each child. A reader works on
 * two objects: content, labels and stops go to `object_`, while keys go to the timeline of
 * `holder_`. Elements are checked for unread attributes once they have been dealt with, so a new
 * attribute must be read before that check.
 */
#include "engine/SymbolReader.h"

#include "engine/LibraryDocuments.h"
#include "engine/Runtime.h"
#include "engine/SymbolElement.h"
#include "engine/SymbolLeaves.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

// Shared by placement and keys, so an attribute listed here can be both set and animated. Values
// are applied in this order.
constexpr std::array<std::pair<std::string_view, Property>, 8> kNumericProperties{{
    {"x", Property::X},
    {"y", Property::Y},
    {"scale", Property::Scale},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},
    {"light", Property::Light},
}};

int readFrame(SymbolElement& element)
{
    return static_cast<int>(element.requiredNumber("frame"));
}

std::string readSymbolName(SymbolElement& element)
{
    auto symbol = element.requiredText("symbol");
    // Checked here so that the error names the element that asks for the symbol.
    if (!runtime().library().hasSymbol(symbol))
        element.fail("the library has no symbol " + symbol);
    return symbol;
}

}  // namespace

void SymbolReader::build(Clip& clip, std::string_view symbol, const Arguments& arguments)
{
    clip.symbol_ = symbol;
    // The clip being built has no holder, so keys at the top level of its symbol are dropped by
    // `addKey`. The timeline starts afterwards, when tracks, labels and stops are complete.
    SymbolReader{clip, nullptr}.splice(symbol, arguments);
    clip.startTimeline();
}

SymbolReader::SymbolReader(DisplayObject& object, Clip* holder) : object_(object), holder_(holder) {}

void SymbolReader::splice(std::string_view symbol, Arguments arguments)
{
    const auto& symbols = runtime().library().documents_->symbols;
    const auto found = symbols.find(symbol);
    if (found == symbols.end())
        throw std::runtime_error{"the library has no symbol " + std::string{symbol}};

    SymbolElement root{found->second, found->first, arguments};
    // The root's own with- attributes are defaults: merging leaves an existing entry alone, so the
    // caller's value wins. As `root` points at this same map, placeholders read from here on see
    // both. The defaults themselves are filled in before the merge and can refer to the caller's
    // arguments but not to each other.
    arguments.merge(root.arguments());
    // Read just to mark it, since a name on the root is allowed but has no use here.
    root.text("name");
    readContent(root);
    readClipAttributes(root);
    root.failOnUnread();
}

void SymbolReader::readClipAttributes(SymbolElement& element)
{
    // A symbol of keys alone may say how long it is, also when it is spliced into a picture.
    auto* self = dynamic_cast<Clip*>(&object_);
    if (const auto frames = element.number("frames"); frames && self)
        self->timeline_.frames = static_cast<int>(*frames);
    // The mask is looked up among the children, so this method has to run after `readContent`.
    if (const auto mask = element.text("mask"))
        object_.setMask(&clip(element).child(*mask));
    if (const auto hit = element.text("hit")) {
        const auto numbers = element.parseNumbers(*hit);
        if (numbers.size() != 4)
            element.fail("hit is x, y, width and height");
        clip(element).hitArea = Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    }
}

void SymbolReader::readContent(const SymbolElement& element)
{
    for (auto& inner : element.children()) {
        const auto tag = inner.tag();
        // These are already part of the text's markup, which `readText` has taken.
        if (element.tag() == "text" && (tag == "font" || tag == "br"))
            continue;
        if (tag == "key")
            readKey(inner);
        else if (tag == "use")
            splice(readSymbolName(inner), inner.arguments());
        else if (tag == "label")
            clip(inner).timeline_.labels.push_back({inner.requiredText("name"), readFrame(inner)});
        else if (tag == "stop")
            clip(inner).timeline_.stops.push_back(readFrame(inner));
        else
            readChild(inner);
        inner.failOnUnread();
    }
}

void SymbolReader::readChild(SymbolElement& element)
{
    const auto inner = element.tag() == "clip" ? instantiate(element) : nullptr;
    const auto child = inner ? inner : readLeaf(element);
    if (!child)
        element.fail("unknown element");

    // Fails unless the current object is a clip, so a picture can hold keys and used symbols of
    // keys but no children.
    Clip& holder = clip(element);
    holder.addChild(child);
    holder.drawnChildren_.push_back(child);

    // What stands inside the child goes to the child, while its keys go to the clip it was just
    // added to.
    SymbolReader reader{*child, &holder};
    reader.readPlacement(element);
    reader.readDuring(element);
    // Both are noted before the inner content is read, to tell whether that content adds tracks.
    // An instance that already had several frames and gains no track is left running.
    const bool wasAnimated = inner && inner->totalFrames() > 1;
    const std::size_t tracksBefore = inner ? inner->timeline_.tracks.size() : 0;
    reader.readContent(element);
    if (!inner)
        return;
    reader.readClipAttributes(element);
    // An instance has started already; starting it again would undo what its class did with it.
    if (!wasAnimated || inner->timeline_.tracks.size() != tracksBefore)
        inner->startTimeline();
}

std::shared_ptr<Clip> SymbolReader::instantiate(SymbolElement& element)
{
    if (!element.text("symbol"))
        return make<Clip>();

    const auto symbol = readSymbolName(element);
    const auto arguments = element.arguments();
    if (arguments.empty())
        return runtime().library().create(symbol);
    // With arguments a plain `Clip` is built here instead of asking the library to create one, so
    // a symbol with a factory would lose its class.
    if (runtime().library().factories_.contains(symbol))
        element.fail("a symbol that is bound to a class takes no parameters");
    auto instance = make<Clip>();
    build(*instance, symbol, arguments);
    return instance;
}

void SymbolReader::readPlacement(SymbolElement& element)
{
    object_.name = element.text("name").value_or("");
    // Reading an auto-sized text has already moved it by half of what it grew.
    const double shift = object_.x;
    for (const auto& [attribute, property] : kNumericProperties) {
        // With an x of 100 and a text that its layout has already moved to -20, the result is 80,
        // which keeps the intended edge in place.
        if (const auto value = element.number(attribute))
            object_.set(property, *value + (property == Property::X && element.tag() == "text" ? shift : 0));
    }
    // Multiplied in, so that colour the object already has is kept. The flags below likewise keep
    // the object's current state when they are absent.
    if (const auto tint = element.color("tint"))
        object_.color = object_.color * ColorTransform::tint(*tint);
    object_.visible = element.flag("visible").value_or(object_.visible);
    object_.touchable = element.flag("touch").value_or(object_.touchable);
    if (const auto blend = element.text("blend")) {
        if (blend != "add" && blend != "normal")
            element.fail("blend is add or normal");
        object_.additive = blend == "add";
    }
}

void SymbolReader::readKey(SymbolElement& key)
{
    const int frame = readFrame(key);
    const auto curve = easeNamed(key.text("ease").value_or("linear"));
    if (!curve)
        key.fail("unknown ease");
    for (const auto& [attribute, property] : kNumericProperties) {
        // One key element adds a key to the track of each property it names; properties it leaves
        // out get none at this frame.
        if (const auto value = key.number(attribute))
            addKey(property, {frame, *value, *curve});
    }
    if (const auto visible = key.flag("visible"))
        addKey(Property::Visible, {frame, *visible ? 1.0 : 0.0, Ease::Hold});
}

void SymbolReader::readDuring(SymbolElement& element)
{
    const auto ranges = element.text("during");
    if (!ranges)
        return;
    // Hidden from the start, then switched by held keys: "5-10 20-" shows the object at 5, hides
    // it at 11 and shows it again from 20 on. A single "7" is both ends of its range, so it shows
    // at 7 and hides at 8.
    addKey(Property::Visible, {0, 0, Ease::Hold});
    for (const auto range : splitWords(*ranges)) {
        const auto ends = splitWords(range, "-");
        if (ends.empty() || ends.size() > 2)
            element.fail(std::string{range} + " is not a range of frames");
        const auto frameOf = [&](std::string_view end) { return static_cast<int>(element.parseNumbers(end).front()); };
        addKey(Property::Visible, {frameOf(ends.front()), 1, Ease::Hold});
        if (!range.ends_with('-'))
            addKey(Property::Visible, {frameOf(ends.back()) + 1, 0, Ease::Hold});
    }
}

void SymbolReader::addKey(Property property, Track::Key key)
{
    // The keys at a symbol's top level are meant for whatever it is spliced into.
    if (!holder_)
        return;
    auto& tracks = holder_->timeline_.tracks;
    // There is one track for each pair of object and property. The search starts at the back,
    // where the tracks of the object being read were added last. Keys are kept in the order in
    // which they are read.
    const auto track = std::find_if(tracks.rbegin(), tracks.rend(), [&](const Track& candidate) {
        return candidate.child == &object_ && candidate.property == property;
    });
    if (track == tracks.rend())
        tracks.push_back({&object_, property, {key}});
    else
        track->keys.push_back(key);
}

Clip& SymbolReader::clip(const SymbolElement& inside) const
{
    if (auto* self = dynamic_cast<Clip*>(&object_))
        return *self;
    inside.fail("only a clip can hold this");
}

}  // namespace engine
