/*
 * Taps and button steps change one selected number, and from it the marker, the title frames and
 * the dive all follow. Miniatures live in the 3D scene, while titles, sleep signs, badges and the
 * marker are 2D clips that placeOverlays() sets at the projected places of their galaxies. Camera
 * moves go through dolly_, which flights and drags change and renderer_loop() copies to the camera
 * before drawing. A galaxy answers taps only after visible_reload() has found it unlocked, so that
 * call must follow addGenerator(). While a flight plays, taps, steps, dives and toView() are
 * refused.
 */
#include "game/galaxy/MiniLayerObserver.h"

#include "engine/Bitmap.h"
#include "engine/TextField.h"
#include "game/galaxy/GalaxyHost.h"
#include "game/galaxy/GalaxyViewport.h"
#include "game/galaxy/MiniLayer.h"
#include "system/Services.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr double kFarPlane = 5000;
constexpr engine::Vector3 kFirstCameraPlace{0, 0, -500};
constexpr double kDragRange = 1000;
constexpr double kPullBackSeconds = 1;
constexpr double kDiveSeconds = 0.7;
constexpr double kDiveDepthShare = 0.8;
constexpr double kFadeStep = 1.0 / 20;
constexpr double kLongestTapMilliseconds = 250;

// The special planet's level decides this, the same test by which a miniature dims its background.
bool isUnlocked(int groupNo)
{
    return savedata().getSpPlanetLv(groupNo) > 0;
}

// The plates keep the margins that they are drawn with.
void writeTitle(const engine::Clip& title, std::string_view galaxyName)
{
    // The old width must be read before the text changes. The difference is divided by the plate's
    // scale because size counts before scaling: a name 30 wider on a plate scaled by 0.5 adds 60
    // to size, which shows as 30. A shorter name shrinks the plate.
    auto& field = title.child<engine::TextField>("title_txt");
    const double drawnWidth = field.width();
    field.setText(galaxyName);
    for (const auto* plateName : {"plate", "selectedPlate"}) {
        auto& plate = title.child<engine::Panel>(plateName);
        plate.size.x += (field.width() - drawnWidth) / plate.scaleX;
    }
}

}  // namespace

MiniLayerObserver::MiniLayerObserver(GalaxyHost& parentMC)
    : Clip("MiniLayerObserver"), parentMC_(parentMC), viewport_(add<GalaxyViewport>(kFarPlane)),
      marker_(child<Clip>("_marker")), dolly_(viewport_.scene().add<engine::Object3D>()),
      pointer_(onPointer.connect([this](const engine::PointerEvent& event) {
          // The tap signal carries no time, so each press is stamped here for _tapLayer() to
          // measure how long the finger was held.
          drag_.record(event);
          if (event.kind == engine::Pointer::Press)
              pressedAt_ = engine::runtime().uptime();
      }))
{
    dolly_.setPosition(kFirstCameraPlace);
    stopMarker();
}

void MiniLayerObserver::addGenerator(std::shared_ptr<MiniLayer> miniature)
{
    // Adding the same miniature twice would give it a second title, sleep sign and tap handler.
    if (std::ranges::find(galaxies_, miniature, &Galaxy::miniature) != galaxies_.end())
        return;
    const int groupNo = miniature->myLayerNo();
    miniature->_reload();
    viewport_.scene().addChild(miniature->myContainer());

    auto& title = add<Clip>("GalaxyTitleMC");
    title.touchable = false;
    writeTitle(title, Pro::getCategolyName(groupNo));

    auto& sleep = add<Clip>("SleepingGalaxy");
    sleep.touchable = false;

    // The handler keeps the number and not a pointer to the entry, since entries move when the
    // vector grows. It is connected before the miniature is moved into the entry, after which the
    // local pointer is empty.
    auto tap = miniature->onTap().connect([this, groupNo] { _tapLayer(groupNo); });
    galaxies_.push_back({.miniature = std::move(miniature), .title = &title, .sleep = &sleep, .tap = std::move(tap)});
}

void MiniLayerObserver::removeGenerator(const MiniLayer& miniature)
{
    std::erase_if(galaxies_, [&](const Galaxy& galaxy) { return galaxy.miniature.get() == &miniature; });
}

// The result points into galaxies_, so adding or removing a galaxy can invalidate it.
MiniLayerObserver::Galaxy* MiniLayerObserver::galaxyOf(int groupNo)
{
    const auto found = std::ranges::find(galaxies_, groupNo, [](const Galaxy& g) { return g.miniature->myLayerNo(); });
    return found == galaxies_.end() ? nullptr : &*found;
}

// selectedNo_ alone proves nothing: it may be 0, or name a galaxy that is locked or was never
// added. Each use therefore checks again.
MiniLayerObserver::Galaxy* MiniLayerObserver::selectedGalaxy()
{
    auto* galaxy = galaxyOf(selectedNo_);
    return galaxy && isUnlocked(selectedNo_) ? galaxy : nullptr;
}

engine::Point MiniLayerObserver::placeOf(const Galaxy& galaxy) const
{
    return viewport_.centre() + galaxy.miniature->myContainer()->screenPosition();
}

void MiniLayerObserver::_start()
{
    _reload();
    // The viewport was added after the clip's own children, so it is sent to the back to keep the
    // marker in front of it.
    setChildIndex(viewport_, 0);
}

void MiniLayerObserver::_reload()
{
    for (const auto& galaxy : galaxies_)
        galaxy.miniature->_reload();
}

void MiniLayerObserver::_fukki()
{
    for (const auto& galaxy : galaxies_)
        galaxy.miniature->_fukki();
    // The saved game may have unlocked or revealed a galaxy meanwhile. _reload() leaves taps and
    // titles as they were.
    visible_reload();
}

void MiniLayerObserver::visible_reload()
{
    for (auto& galaxy : galaxies_) {
        const int groupNo = galaxy.miniature->myLayerNo();
        galaxy.takesTaps = isUnlocked(groupNo);
        galaxy.sleep->visible = !galaxy.takesTaps;
        galaxy.title->visible = galaxy.takesTaps && savedata().getFindGalaxyFlg(groupNo);
    }
}

void MiniLayerObserver::toView()
{
    if (flight_.isPlaying())
        return;
    // The selection is cleared first, so that renderer_loop() below already draws each title in
    // its unselected frame.
    selectedNo_ = 0;
    stopMarker();
    visible_reload();
    visible = true;
    fade_ = Fade::In;
    flyCamera(GalaxyViewport::kRestingPlace, kPullBackSeconds);
    renderer_loop();
}

void MiniLayerObserver::flyCamera(engine::Vector3 to, double seconds)
{
    using engine::Property;
    flight_.start(engine::Motion{dolly_, seconds}.to(Property::X, to.x).to(Property::Y, to.y).to(Property::Z, to.z));
}

void MiniLayerObserver::play_loop()
{
    fade_loop();
    drag_loop();
    placeOverlays();
}

void MiniLayerObserver::renderer_loop()
{
    viewport_.camera.position = dolly_.position();
    viewport_.render();
    // Or they would trail their galaxies by a frame.
    placeOverlays();
}

void MiniLayerObserver::fade_loop()
{
    if (isIdle())
        return;
    alpha = std::clamp(alpha + (fade_ == Fade::In ? kFadeStep : -kFadeStep), 0.0, 1.0);
    // The clamp yields exactly 0 or 1, so comparing with == is sound. A full fade takes about 20
    // frames. One that ends never shows a view that _stop() has hidden meanwhile, and a fade out
    // hides it.
    if (alpha == 0 || alpha == 1) {
        visible = visible && fade_ == Fade::In;
        fade_ = Fade::Idle;
    }
}

void MiniLayerObserver::drag_loop()
{
    if (const auto way = drag_.take()) {
        // The camera goes against the finger in x, so the scene follows it: a way of (30, 10)
        // takes the dolly from (0, 0) to (-30, 10). Each axis stops at 1000 from the middle.
        dolly_.x = std::clamp(dolly_.x - way->x, -kDragRange, kDragRange);
        dolly_.y = std::clamp(dolly_.y + way->y, -kDragRange, kDragRange);
    }
}

void MiniLayerObserver::placeOverlays()
{
    const auto* selected = selectedGalaxy();
    for (const auto& galaxy : galaxies_) {
        galaxy.title->gotoAndStop(&galaxy == selected ? "selectFrame" : "otherFrame");
        galaxy.title->setPosition(placeOf(galaxy) - engine::Point{0, galaxy.title->height()});
        galaxy.sleep->setPosition(placeOf(galaxy));
        if (galaxy.badge)
            galaxy.badge->setPosition(placeOf(galaxy));
    }
    if (selected)
        marker_.setPosition(placeOf(*selected));
}

void MiniLayerObserver::_tapLayer(int groupNo)
{
    const auto* galaxy = galaxyOf(groupNo);
    const bool heldTooLong = engine::runtime().uptime() - pressedAt_ > kLongestTapMilliseconds;
    // A press held for 250 ms still counts as a tap, one of 251 does not, which keeps slow drags
    // from selecting.
    if (flight_.isPlaying() || !galaxy || !galaxy->takesTaps || heldTooLong)
        return;

    parentMC_.setMarker();
    // A galaxy that is unlocked but not yet found goes to the host, and the selection stays as it
    // was.
    if (!savedata().getFindGalaxyFlg(groupNo))
        return parentMC_.tapNewGalaxy(groupNo);
    if (groupNo == selectedNo_)
        return toDiveTween();

    soundMaster().playSE(SoundMaster::SE_CURSOR_MOVE);
    selectedNo_ = groupNo;
    setMarker();
    parentMC_.selectMC_reload();
    parentMC_.startMidashi(0, 0);
}

void MiniLayerObserver::toDiveTween()
{
    const auto* galaxy = galaxyOf(selectedNo_);
    if (flight_.isPlaying() || !galaxy)
        return;
    // The flight ends at the galaxy's x and y but at 0.8 of its depth: for z 1000 it stops at 800.
    flyCamera(galaxy->miniature->myContainer()->position() * engine::Vector3{1, 1, kDiveDepthShare}, kDiveSeconds);
    fade_ = Fade::Out;
    parentMC_.intoGalaxy(selectedNo_);
    stopMarker();
}

bool MiniLayerObserver::stepSelection(int direction)
{
    if (flight_.isPlaying())
        return false;
    // The ring includes 0, no selection, from which the first step leads to either end.
    constexpr int kRing = Pro::GROUP_NUM + 1;
    for (int tried = 0; tried < kRing; ++tried) {
        // Adding kRing keeps the remainder from going negative: a step of -1 from 0 gives
        // GROUP_NUM. If no galaxy can be selected, kRing steps lead back to the number it began
        // with.
        selectedNo_ = (selectedNo_ + direction + kRing) % kRing;
        if (selectedGalaxy()) {
            setMarker();
            parentMC_.setMarker();
            return true;
        }
    }
    return false;
}

void MiniLayerObserver::setMarker()
{
    if (!selectedGalaxy())
        return;
    marker_.bringToFront();
    marker_.visible = true;
    marker_.gotoAndPlay(1);
    placeOverlays();
}

void MiniLayerObserver::stopMarker()
{
    marker_.stop();
    marker_.visible = false;
}

void MiniLayerObserver::setNewGalaxyMC(int groupNo)
{
    auto* galaxy = galaxyOf(groupNo);
    if (!galaxy)
        return;
    // A repeated call reuses the badge and only brings it to the front again.
    if (!galaxy->badge) {
        galaxy->badge = &add<Clip>("NewGalaxyMC");
        galaxy->badge->touchable = false;
    }
    galaxy->badge->bringToFront();
    placeOverlays();
}

void MiniLayerObserver::stopNewGalaxyMC(int groupNo)
{
    // The pointer is cleared along with the removal, so placeOverlays() no longer moves the badge.
    if (auto* galaxy = galaxyOf(groupNo); galaxy && galaxy->badge)
        std::exchange(galaxy->badge, nullptr)->removeFromParent();
}

void MiniLayerObserver::touchUFO()
{
    parentMC_.touchUFO();
}

}  // namespace velmora
