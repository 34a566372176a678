#pragma once

#include "engine/Bitmap.h"
#include "engine/Clip.h"

namespace velmora {

// One row of the catalogue: the first four planets of a galaxy. A found planet shows at its level, the others dimmed
// under a question mark; a locked row is blacked out and takes no taps.
class GenreMC : public engine::Clip {
public:
    // `onTap` is given the planet's number, and whether it had been found at the last load.
    GenreMC(int groupNo, std::function<void(int planetNo, bool found)> onTap);

    void setUnlock(bool unlocked);
    void _load();
    void _remove();

    const DisplayObject& item(int planetNo) const { return items_.at(planetNo - 1).button; }

private:
    struct Item {
        int planetNo;
        Clip& button;
        DisplayObject& hatena;
        engine::Bitmap& bitmap;
        bool found = false;
    };

    int groupNo_;
    std::function<void(int, bool)> onTap_;
    std::vector<Item> items_;
};

}  // namespace velmora
