#pragma once

#include "engine/Clip.h"
#include "engine/Picture.h"

namespace velmora {

struct BodyLayout;

// The small picture of one planet or special planet, with what goes with it: constellation, ring, halo and animated
// accessories. Its symbol says which of these it has. Each view makes its own clips and turns them into planes.
class BasePlanetMC : public engine::Clip {
public:
    static std::shared_ptr<BasePlanetMC> create(int groupNo, const BodyLayout& body);

    BasePlanetMC(std::string_view symbol, int groupNo, int planetNo);

    int groupNo() const { return groupNo_; }
    // The planet number, which is `kSpecialPlanetNo` for a special planet.
    int _id() const { return planetNo_; }
    bool isSpecial() const;

    // As the saved game has them now.
    int level() const;
    int ringLevel() const;
    int accessoryLevel() const;
    // Brings picture, ring and accessory in line with the saved game. A planet without a level gets its first picture.
    void image_reload(int ringLevelInPlaceOfNone);
    // Shows and plays the chain, on the body that has one, while the level is above 0.
    void accessary_reload(int accessoryLevel);

    Container& getMyBmpContainer() const { return picture_; }
    double discRadius() const { return picture_.hitArea.value().width / 2; }
    // These three give none where the body has no such part.
    Container* getSeizaContainer() const { return part("seizaBmpContainer"); }
    Container* myRingContainer() const { return part("ringContainer"); }
    Container* halo() const { return part("halo"); }
    bool ringLiesBehind() const;
    const std::vector<Clip*>& myAnimationMC() const { return animations_; }
    // The status marker, made on first use. It is not a child of this clip.
    Clip& getCompMC();

private:
    void planet_img_reload();
    void setBasePlanetBitmap(engine::Picture picture);
    void ring_reload(int ringLevelInPlaceOfNone);
    Clip* part(std::string_view path) const { return dynamic_cast<Clip*>(find(path)); }

    int groupNo_;
    int planetNo_;
    Container& picture_;
    std::vector<Clip*> animations_;
    std::shared_ptr<Clip> marker_;
};

// Makes the bitmap the container's only child. Throws when there is no bitmap.
void setBitmap(engine::Container& container, std::shared_ptr<engine::DisplayObject> bitmap);
// The same with a picture, centred on the container's origin.
void showPicture(engine::Container& container, engine::Picture picture);

}  // namespace velmora
