#pragma once

#include "data/Savedata.h"
#include "support/ManualClock.h"
#include "support/MemoryStore.h"

#include <fstream>
#include <sstream>

namespace velmora::test {

// The game's own master texts, of which a test may replace some.
class MasterAssets : public engine::Assets {
public:
    engine::Picture picture(std::string_view) override { return {}; }
    std::vector<std::string> symbolFiles() const override { return {}; }
    std::optional<std::string> text(std::string_view path) const override
    {
        ++reads;
        if (const auto found = replaced_.find(std::string{path}); found != replaced_.end())
            return found->second;
        std::ifstream file{VELMORA_SOURCE_DIR "/assets/" + std::string{path}};
        if (!file)
            return std::nullopt;
        return (std::ostringstream{} << file.rdbuf()).str();
    }

    void replace(const std::string& name, std::optional<std::string> text)
    {
        replaced_["master/" + name + ".txt"] = std::move(text);
    }

    mutable int reads = 0;

private:
    std::map<std::string, std::optional<std::string>> replaced_;
};

// A saved game on a clock and a store that the test controls.
struct World {
    // Starts the game, or starts it again after a kill that loses whatever was not flushed.
    Savedata& launch()
    {
        if (savedata)
            store.values = store.flushed;
        savedata.emplace(pro, store, clock);
        savedata->_load();
        return *savedata;
    }
    void wait(double seconds) { clock.wall += static_cast<std::int64_t>(seconds * 1000); }
    // A planet that has just been found, or has just reached the level.
    PlanetData& settle(int groupNo, int planetNo, int level)
    {
        savedata->setConstructComplete(groupNo, planetNo);
        savedata->setPlanetLv(groupNo, planetNo, level);
        savedata->setProductLastTimeStamp(groupNo, planetNo, savedata->now());
        savedata->_save();
        savedata->ptDatas_reload();
        return *savedata->getPlanetData(groupNo, planetNo);
    }

    MasterAssets assets;
    Pro pro{assets};
    MemoryStore store;
    ManualClock clock;
    std::optional<Savedata> savedata;
};

// A world with small tables of its own, so that tests of the rules hold however the game is tuned.
struct SmallWorld : World {
    SmallWorld()
    {
        for (const auto* planet : {"planetMasta1_1", "planetMasta1_2"}) {
            assets.replace(planet, "0,0,0,200,-,0,15,0,0,-\n"
                                   "100,60,1,300,-,0,30,0,1,one\n"
                                   "201,120,2,900,-,0,90,1,2,two\n"
                                   "2000000000,43200,3,0,hello,1,0,1,3,three\n");
        }
        assets.replace("SpPlanetExtendMasta1", "1,9\n1,1\n1,1.5\n1,2\n1,3\n1,4\n1,5\n1,6\n1,7\n1,8\n1,9\n");
        assets.replace("SpPlanetExtendMasta4", "4,9\n4,2\n4,3\n4,4\n4,5\n4,6\n");
        assets.replace("jewelMasta", "3,30\n5,60\n0,90\n");
    }
};

}  // namespace velmora::test
