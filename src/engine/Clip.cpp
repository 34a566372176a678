#include "engine/Clip.h"

#include "engine/Runtime.h"
#include "engine/SymbolReader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

void forEachClipIn(const Container& container, void (*action)(Clip&))
{
    for (const auto& child : container.children()) {
        if (auto* clip = dynamic_cast<Clip*>(child.get()))
            action(*clip);
        if (const auto* holder = dynamic_cast<const Container*>(child.get()))
            forEachClipIn(*holder, action);
    }
}

}  // namespace

Clip::Clip(std::string_view symbol)
{
    SymbolReader::build(*this, symbol);
}

std::string_view Clip::currentLabel() const
{
    const auto next = std::ranges::upper_bound(labels(), frame_, {}, &Label::frame);
    return next == labels().begin() ? std::string_view{} : std::prev(next)->name;
}

int Clip::frameOf(std::string_view label) const
{
    const auto found = std::ranges::find(labels(), label, &Label::name);
    if (found == labels().end())
        throw std::runtime_error{description() + ": the label " + std::string{label} + " is missing"};
    return found->frame;
}

void Clip::stopAll()
{
    stop();
    forEachClipIn(*this, [](Clip& clip) { clip.stop(); });
}

void Clip::restartAll()
{
    gotoAndPlay(1);
    forEachClipIn(*this, [](Clip& clip) { clip.gotoAndPlay(1); });
}

void Clip::gotoAndPlay(int frame)
{
    play();
    enterFrame(frame);
    runFrameScript();
}

void Clip::gotoAndStop(int frame)
{
    stop();
    enterFrame(frame);
    runFrameScript();
}

void Clip::setFrameScript(int frame, std::function<void()> script)
{
    if (frame < 1 || frame > totalFrames())
        throw std::runtime_error{description() + " has no frame " + std::to_string(frame)};
    scripts_[frame] = std::move(script);
}

void Clip::startTimeline()
{
    std::ranges::stable_sort(timeline_.labels, {}, &Label::frame);
    for (auto& track : timeline_.tracks) {
        std::ranges::stable_sort(track.keys, {}, &Track::Key::frame);
        track.child->set(track.property, track.valueAt(frame_));
    }
    if (hasStopHere())
        stop();
    if (totalFrames() > 1) {
        advancing_ = runtime().onAdvance.connect([this] { advance(); });
        scripting_ = runtime().onScripts.connect([this] { runFrameScript(); });
    }
}

void Clip::play()
{
    playing_ = true;
    if (scripting_.connected() && !advancing_.connected())
        advancing_ = runtime().onAdvance.connect([this] { advance(); });
}

// A stopped clip leaves the frame's advance until it plays again, and its script waits muted in its place until a
// frame is due, so that frames need not visit it. The order in which clips advance does not matter, as each moves only
// its own children; their scripts keep their order.
void Clip::advance()
{
    if (playing_) {
        enterFrame(frame_ % totalFrames() + 1);
        return;
    }
    advancing_.disconnect();
    rest();
}

void Clip::rest()
{
    if (!playing_ && !scriptDue_ && !advancing_.connected() && !scriptMuted_) {
        scripting_.mute(true);
        scriptMuted_ = true;
    }
}

void Clip::enterFrame(int frame)
{
    frame_ = std::clamp(frame, 1, totalFrames());
    scriptDue_ = true;
    if (std::exchange(scriptMuted_, false))
        scripting_.mute(false);
    for (const auto& track : timeline_.tracks)
        track.child->set(track.property, track.valueAt(frame_));
}

void Clip::runFrameScript()
{
    if (!std::exchange(scriptDue_, false))
        return;
    if (hasStopHere())
        stop();
    const auto found = scripts_.find(frame_);
    if (found == scripts_.end()) {
        rest();
        return;
    }
    // The script may replace itself, or drop the last reference to this clip: a reference of its own keeps the clip
    // alive to the end. One that nobody shares may be gone after its script, and is left as it is.
    const auto self = weak_from_this().lock();
    const auto script = found->second;
    script();
    if (self)
        rest();
}

bool Clip::hasStopHere() const
{
    return std::ranges::find(timeline_.stops, frame_) != timeline_.stops.end();
}

}  // namespace engine
