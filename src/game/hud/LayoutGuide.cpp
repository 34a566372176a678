/*
 * Takes leftover layout outlines out of play. One table names the symbols and their manner of
 * retreat; bindAll() ties each symbol to this class, and the constructor looks its own symbol up
 * in the same table.
 */
#include "game/hud/LayoutGuide.h"

#include "engine/Library.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

enum class Retreat { Transparent, Untouchable, Hidden, Removed };

struct Guide {
    std::string_view symbol;
    Retreat retreat;
};

constexpr std::array kGuides{
    Guide{"Alpha_48", Retreat::Transparent},
    Guide{"アイコン合わせ_141", Retreat::Untouchable},
    Guide{"_450x375位置合わせ用_158", Retreat::Hidden},
    Guide{"シンボル6_142", Retreat::Hidden},
    Guide{"背景合わせ完成_143", Retreat::Removed},
};

}  // namespace

void LayoutGuide::bindAll(engine::Library& library)
{
    // A new outline needs only a table entry to be bound and handled.
    for (const auto& guide : kGuides)
        library.bind<LayoutGuide>(std::string{guide.symbol});
}

LayoutGuide::LayoutGuide(std::string_view symbol) : Clip(symbol)
{
    // The symbol has to be in the table, because the result of the search is used without a test
    // for the end.
    switch (std::ranges::find(kGuides, symbol, &Guide::symbol)->retreat) {
    case Retreat::Transparent: alpha = 0; break;
    case Retreat::Untouchable: touchable = false; break;
    case Retreat::Hidden: visible = false; break;
    case Retreat::Removed:
        // Covers the frames before the last one, where the script removes it.
        visible = false;
        // It has no parent yet while it stands on its first frame.
        setFrameScript(totalFrames(), [this] { removeFromParent(); });
        break;
    }
}

}  // namespace velmora
