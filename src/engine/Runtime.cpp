#include "engine/Runtime.h"

#include "engine/DrawList.h"
#include "engine/Library.h"
#include "engine/Store.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

Runtime* current = nullptr;

// A frame's time is a fraction of a millisecond, so a timer is due a hair early rather than a whole frame late.
constexpr double kTimerTolerance = 1e-3;

}  // namespace

Runtime& runtime()
{
    if (!current)
        throw std::logic_error{"no runtime exists"};
    return *current;
}

Runtime::Runtime(const Ports& ports, std::uint64_t seed)
    : ports(ports), random(seed), library_(std::make_unique<Library>(ports.assets)), stage_(make<Container>()),
      input_(*stage_)
{
    if (current)
        throw std::logic_error{"a runtime exists already"};
    current = this;
}

Runtime::~Runtime()
{
    stage_->removeChildren();
    releaseKept();
    current = nullptr;
}

Connection Runtime::every(double interval, std::function<void()> action)
{
    return onDeliver.connect([this, interval, action = std::move(action), due = uptime() + interval]() mutable {
        const double late = uptime() + kTimerTolerance - due;
        if (late < 0)
            return;
        // Ticks that were missed are not made up for.
        due += interval * (std::floor(late / interval) + 1);
        action();
    });
}

Connection Runtime::after(double delay, std::function<void()> action)
{
    return onDeliver.connect([this, action = std::move(action), due = uptime() + delay]() mutable {
        if (uptime() + kTimerTolerance >= due)
            callOnce(action);
    });
}

Connection Runtime::fetch(const HttpRequest& request, std::function<void(const HttpResponse&)> onResponse)
{
    std::shared_ptr<Transfer> transfer = ports.network.get(request);
    return onDeliver.connect([transfer, onResponse = std::move(onResponse)]() mutable {
        if (const auto response = transfer ? transfer->poll() : std::nullopt) {
            transfer.reset();
            onResponse(*response);
        }
    });
}

void Runtime::deliver()
{
    onDeliver.emit();
    ports.store.settle();
}

void Runtime::step()
{
    onDeliver.emit();
    onAdvance.emit();
    onScripts.emit();
    onTweens.emit();
    onFrame.emit();
    releaseKept();
    // The frame's saves were written while it went on; none may be lost once it is shown.
    ports.store.settle();
}

void Runtime::draw(DrawList& list) const
{
    list.clear();
    list.density = density;
    list.visibleArea = kStageWithMargins;
    stage_->draw(list, {});
}

Pixels Runtime::snapshot(const DisplayObject& object, const Rect& area, double scale) const
{
    DrawList list;
    list.density = scale;
    object.drawContent(list, {});
    return ports.graphics.render(list, area, static_cast<int>(area.width * scale),
                                 static_cast<int>(area.height * scale));
}

void Runtime::keepUntilFrameEnds(std::shared_ptr<void> object)
{
    kept_.push_back(std::move(object));
}

void Runtime::releaseKept()
{
    // Their destructors may take further objects off the tree.
    while (!kept_.empty())
        std::exchange(kept_, {}).clear();
}

}  // namespace engine
