/*
 * Boots the framework with scenes that record their operations, and offers the moves that tests
 * need around it. Each scene made gets an entry in lives, which outlasts the scene itself, and its
 * operations go both there and into one common list. boot() can be called again on the same
 * object: it ends the old game first and applies the current options.
 */
#include "system/Shell.h"

#include "engine/Shape.h"

namespace velmora::test {
namespace {

// Has nothing to show and just remembers whether it is open.
class PlainSettingsDialog : public SettingsDialog {
public:
    void _start() override { open_ = true; }
    void _fukki() override {}
    void close() override { open_ = false; }
    bool startFlg() const override { return open_; }

private:
    bool open_ = false;
};

}  // namespace

class Shell::Scene : public IFScene {
public:
    Scene(Shell& shell, std::size_t life) : shell_(shell), life_(life) {}

    void _start() override { note("_start"); }
    void _remove() override { note("_remove"); }
    void _delete() override { note("_delete"); }
    void _taiki() override { note("_taiki"); }
    void _fukki() override { note("_fukki"); }
    void _chudan() override { note("_chudan"); }
    void _active() override { note("_active"); }

private:
    void note(const std::string& operation)
    {
        auto& life = shell_.lives[life_];
        life.calls.push_back(operation);
        shell_.calls_.push_back(std::string{sceneName(life.id)} + ' ' + operation);
        // Runs last, so a hook that reads the records already finds this operation in them.
        if (shell_.onCall)
            shell_.onCall(operation);
    }

    Shell& shell_;
    // An index and not a reference, because lives is a vector and may move its entries as it
    // grows.
    std::size_t life_;
};

Shell::Shell(const Save& save, drive::Options initial) : Driver(std::move(initial))
{
    // The save must be in the store folder before the game starts from it.
    save.writeTo(storeFolder());
    boot();
}

void Shell::boot()
{
    using enum SceneId;
    Screens screens;
    for (const auto id : {TitleScene, GameScene, UpgradeScene, ShopScene, ArtifactScene}) {
        screens.scenes[id] = [this, id] {
            // The size before the push is the index of the entry added on the next line, so
            // nothing may come between the two.
            auto scene = engine::make<Scene>(*this, lives.size());
            lives.push_back({.id = id, .scene = scene});
            return scene;
        };
    }
    screens.settingsDialog = [] { return engine::make<PlainSettingsDialog>(); };

    kill();
    launchEmpty();
    const Settings settings{.publisherHost = options.host.empty() ? "pub.test" : options.host,
                            .bannerUnit = "/1/banner",
                            .rectangleUnit = "/1/rectangle",
                            .clickHostFragment = "click.ads.invalid",
                            .descriptorNamespace = "shell/12.9"};
    runtime().stage().add<Main>(settings, screens);
    settle();
    // Drops the title's start and whatever the previous game's scenes wrote as they ended. lives
    // is kept, so indices go on counting across boots.
    calls_.clear();
}

void Shell::settle()
{
    awaitThat([] { return !sceneController().isCurtainShown(); }, "the curtain's end");
}

void Shell::leaveFor(double seconds)
{
    // Time moves on while the game is suspended, so it notices the gap when it resumes and not
    // frame by frame.
    suspend();
    skip(seconds * 1000);
    resume();
}

engine::Container& Shell::addBox(engine::Point corner)
{
    auto& box = sceneController().getStartScene()->add<engine::Container>();
    box.add<engine::Shape>().fill(engine::rectOutline({0, 0, 100, 100}), {});
    box.setPosition(corner);
    return box;
}

void Shell::startNativeAds()
{
    auto& placeholder = addBox({95.7, 300.2});
    placeholder.setWidth(450);
    ad_fotter()._start();
    ad_rectan_450()._start(placeholder);
}

Lines Shell::adCalls()
{
    constexpr std::string_view kPrefix = "extension ";
    Lines lines;
    for (const auto& line : log()) {
        // The adid_func calls also go to an extension but have nothing to do with showing ads.
        // Other log lines are read here too and are dropped.
        if (line.starts_with(kPrefix) && !line.starts_with("extension adid_func"))
            lines.push_back(line.substr(kPrefix.size()));
    }
    return lines;
}

}  // namespace velmora::test
