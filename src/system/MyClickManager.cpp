/*
 * Keeps one record for each registered object and turns the object's pointer events into calls of
 * its handlers. record finds or creates the entry and connects it to the object's onPointer;
 * onPointer updates the pressed state and the lightness, then dispatch calls the handlers from the
 * touched object up through its parents. Records hold their object only weakly: lookups skip those
 * whose object has died, and the next new registration or removeEventListenerAll erases them.
 */
#include "system/MyClickManager.h"

#include "common/MyUtil.h"
#include "engine/Container.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace velmora {

struct MyClickManager::MyClick {
    explicit MyClick(Object& registered) : object(registered), alive(registered.watch()) {}

    bool isButton() const { return onDown || onClick; }

    void showLightness(double lightness) const
    {
        if (object.alpha != 0)
            MyUtil::meidoChange(object, lightness);
    }

    // Whether this ended the press of a button.
    bool letGo()
    {
        // A record with only a move handler is unpressed here as well but yields false, so neither
        // a click nor an out follows.
        if (!std::exchange(pressed, false) || !isButton())
            return false;
        showLightness(defMeido);
        return true;
    }

    Object& object;  // only while `alive` has not expired
    std::weak_ptr<engine::Animatable> alive;
    engine::Connection listening;
    ClickHandler onDown;
    ClickHandler onClick;
    ClickHandler onMove;
    ClickHandler onOut;
    ClickHandler onOver;
    double meido = 0;
    double defMeido = 0;
    int key = 0;
    int key_sub = 0;
    bool pressed = false;
    bool clickFlg = true;
};

MyClickManager::MyClickManager(double commonDownMeido) : commonDownMeido_(commonDownMeido) {}

MyClickManager::~MyClickManager() = default;

void MyClickManager::addEventListener(Object& object, ClickHandler onClick)
{
    addEventListenerDownUp(object, {}, std::move(onClick));
}

void MyClickManager::addEventListenerDown(Object& object, ClickHandler onDown)
{
    addEventListenerDownUp(object, std::move(onDown), {});
}

void MyClickManager::addEventListenerDownUp(Object& object, ClickHandler onDown, ClickHandler onClick)
{
    auto& click = record(object);
    click.onDown = std::move(onDown);
    click.onClick = std::move(onClick);
    // Only the two handlers and the press lightness are overwritten; tags, other handlers and
    // clickFlg stay. A value from setDownMeido is lost here, so that call has to come afterwards.
    click.meido = commonDownMeido_;
}

void MyClickManager::addEventListenerMove(Object& object, ClickHandler onMove)
{
    record(object).onMove = std::move(onMove);
}

void MyClickManager::addEventListenerOut(Object& object, ClickHandler onOut)
{
    record(object).onOut = std::move(onOut);
}

void MyClickManager::addEventListenerOver(Object& object, ClickHandler onOver)
{
    record(object).onOver = std::move(onOver);
}

void MyClickManager::removeEventListener(const Object& object)
{
    std::erase_if(myClickArr_, [removed = find(object)](const auto& click) { return click.get() == removed; });
}

void MyClickManager::removeEventListenerAll(const Object& scene)
{
    // Expiry is tested first, because the object reference of a dead record must not be used.
    std::erase_if(myClickArr_,
                  [&](const auto& click) { return click->alive.expired() || click->object.isInside(scene); });
}

void MyClickManager::setKey(Object& object, int key)
{
    // Creates a record when there is none, so a tag may be set before any handler; hitCheck then
    // already answers true.
    record(object).key = key;
}

void MyClickManager::setKeySUB(Object& object, int key)
{
    record(object).key_sub = key;
}

int MyClickManager::getKey(const ClickEvent& event) const
{
    // event.target is the touched object even in an ancestor's handler, so one handler on a parent
    // can read the tags of its children.
    const auto* click = find(event.target);
    return click ? click->key : 0;
}

int MyClickManager::getKeySUB(const ClickEvent& event) const
{
    const auto* click = find(event.target);
    return click ? click->key_sub : 0;
}

void MyClickManager::setDownMeido(const Object& object, double lightness)
{
    if (auto* click = find(object))
        click->meido = lightness;
}

void MyClickManager::setDefaultMeido(const Object& object, double lightness)
{
    if (auto* click = find(object)) {
        click->defMeido = lightness;
        click->showLightness(lightness);
    }
}

void MyClickManager::setClickFlg(const Object& object, bool takesPresses)
{
    if (auto* click = find(object))
        click->clickFlg = takesPresses;
}

std::optional<bool> MyClickManager::getClickFlg(const Object& object) const
{
    const auto* click = find(object);
    return click ? std::optional{click->clickFlg} : std::nullopt;
}

bool MyClickManager::is_down(const Object& object) const
{
    const auto* click = find(object);
    return click && click->pressed && object.coversStagePoint(engine::runtime().input().position());
}

MyClickManager::MyClick* MyClickManager::find(const Object& object) const
{
    // A new object may have the address of one that has died.
    const auto found = std::ranges::find_if(
        myClickArr_, [&](const auto& click) { return !click->alive.expired() && &click->object == &object; });
    return found == myClickArr_.end() ? nullptr : found->get();
}

MyClickManager::MyClick& MyClickManager::record(Object& object)
{
    if (auto* click = find(object))
        return *click;
    std::erase_if(myClickArr_, [](const auto& click) { return click->alive.expired(); });
    // The slot connected below keeps a reference to this record, so records live behind
    // unique_ptr, whose target stays put while the vector grows or shrinks.
    auto& click = *myClickArr_.emplace_back(std::make_unique<MyClick>(object));
    click.listening = object.onPointer.connect([this, &click](const auto& event) { onPointer(click, event); });
    return click;
}

// Dispatching comes last in every case, because a handler may remove the record.
void MyClickManager::onPointer(MyClick& click, const engine::PointerEvent& event)
{
    const auto send = [&](ClickHandler MyClick::*kind) {
        if (click.*kind)
            dispatch(click.object, kind, event.position);
    };
    switch (event.kind) {
    case engine::Pointer::Press:
        if (click.clickFlg && (click.isButton() || click.onMove)) {
            click.pressed = true;
            click.showLightness(click.meido);
            send(&MyClick::onDown);
        }
        break;
    case engine::Pointer::Move:
        if (click.pressed)
            send(&MyClick::onMove);
        break;
    case engine::Pointer::Release:
        // letGo comes first so that the press ends and the lightness returns even if clickFlg was
        // switched off during the press; only the click is then dropped.
        if (click.letGo() && click.clickFlg)
            send(&MyClick::onClick);
        break;
    case engine::Pointer::RollOut:
        // The press is over once the finger leaves: coming back and releasing gives no click, as
        // pressed is already false.
        if (click.letGo())
            send(&MyClick::onOut);
        break;
    case engine::Pointer::RollOver: send(&MyClick::onOver); break;
    case engine::Pointer::Zoom: break;
    }
}

void MyClickManager::dispatch(Object& target, ClickHandler MyClick::*kind, engine::Point position) const
{
    // Shared pointers to the whole chain are taken before a handler runs, so a handler may detach
    // or drop objects without cutting the walk short. Every object on the way up must be owned by
    // a shared_ptr.
    std::vector<std::shared_ptr<Object>> chain;
    for (auto* object = &target; object; object = object->parent())
        chain.push_back(object->shared_from_this());

    const ClickEvent event{target, target.fromStage(position)};
    for (const auto& object : chain) {
        // Looked up afresh at each step, so a registration removed by an earlier handler is
        // skipped.
        const auto* click = find(*object);
        // A copy, which survives when the handler removes or replaces itself.
        if (const auto handler = click ? click->*kind : ClickHandler{})
            handler(event);
    }
}

}  // namespace velmora
