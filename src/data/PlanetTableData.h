#pragma once

#include "data/MasterText.h"

namespace velmora {

// The master table of one planet: a row for every level from 0 (not yet explored) to `LIMIT_LV`, and six texts about
// the planet and its alien. A level that the table lacks reads as 0, as not-a-number or as an empty text.
class PlanetTableData {
public:
    // `rows` count from 0 and `details` from 1.
    PlanetTableData(std::string name, int groupNo, int planetNo, const MasterRows& rows, MasterRow details);
    virtual ~PlanetTableData() = default;

    const std::string& getName() const { return myName_; }
    int getMyGroup() const { return myGroupNo_; }
    int getPlanetNo() const { return myPlanetNo_; }

    // The storage cap, before the galaxy's bonus.
    int getMaxProduct(int level) const { return row(level).maxProduct; }
    // The seconds in which an empty storage fills.
    int getDuration(int level) const { return row(level).duration; }
    // Stars a second, cut to two decimals.
    double getCreatePerSec(int level) const;
    // The price and the seconds of the step to the next level. At level 0 that step is the exploration.
    double getUpgradeCost(int level) const { return row(level).upgradeCost; }
    double getConstructTime(int level) const { return row(level).constructTime; }

    int getPlanetSkinNo(int level) const { return row(level).planetSkinNo; }
    int getAlienSkinNo(int level) const { return row(level).alienSkinNo; }
    // The stages of the decorations; 0 shows none.
    int getAccessaryLv(int level) const { return row(level).accessaryLv; }
    int getRingLv(int level) const { return row(level).ringLv; }
    const std::string& getTalky(int level) const { return row(level).talky; }
    const std::string& getRankupTalk(int level) const { return row(level).rankupTalk; }

    std::string getZukanPlanetDetail() const { return cellText(details_, 1); }
    std::string getAlienName() const { return cellText(details_, 2); }
    std::string getAlienAttribute() const { return cellText(details_, 3); }
    std::string getAlienLikes() const { return cellText(details_, 4); }
    std::string getLivingFirstTalk() const { return cellText(details_, 5); }
    std::string getInterAdTalk() const { return cellText(details_, 6); }

    const int LIMIT_LV;

private:
    // In the order of the columns.
    struct Level {
        explicit Level(const MasterRow& cells);

        int maxProduct;
        int duration;
        int planetSkinNo;
        double upgradeCost;
        std::string talky;
        int alienSkinNo;
        double constructTime;
        int accessaryLv;
        int ringLv;
        std::string rankupTalk;
    };

    const Level& row(int level) const;

    std::string myName_;
    int myGroupNo_;
    int myPlanetNo_;
    std::vector<Level> levels_;
    MasterRow details_;
};

}  // namespace velmora
