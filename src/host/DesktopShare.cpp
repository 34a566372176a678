/*
 * Answers the extension's calls by name. A "tweet" passes its text to the clipboard function and
 * its picture to replaceFile, then reports both outcomes on the stage and, as one word, to the
 * caller.
 */
#include "host/DesktopShare.h"

#include "engine/Clip.h"
#include "engine/Runtime.h"
#include "engine/TextField.h"
#include "host/Files.h"

#include <cstdlib>

namespace host {

namespace {

// With the home folder written as "~".
std::string shortened(const std::filesystem::path& file)
{
    // With HOME=/home/me, /home/me/Pictures/share.png becomes ~/Pictures/share.png, while
    // /tmp/share.png comes out relative as ../../tmp/share.png and is therefore given in full.
    const char* home = std::getenv("HOME");
    const auto inside = file.lexically_relative(home ? home : "");
    return inside.empty() || *inside.begin() == ".." ? file.string() : ("~" / inside).string();
}

}  // namespace

DesktopShare::DesktopShare(std::filesystem::path folder, Clipboard clipboard)
    : folder_(std::move(folder)), clipboard_(std::move(clipboard))
{
}

std::string DesktopShare::call(std::string_view function, const std::vector<Argument>& arguments)
{
    if (function == "adid_func")
        return "ok";
    if (function != "tweet")
        throw std::invalid_argument{"the share extension has no function " + std::string{function}};
    // Both steps run before either result is looked at, so a failed copy does not keep the picture
    // from being saved.
    const bool copied = clipboard_(std::get<std::string>(arguments.at(0)));
    const bool saved = save(std::get<engine::Bytes>(arguments.at(1)));
    showNotice(copied, saved);
    return copied && saved ? "ok" : "failed";
}

bool DesktopShare::save(const engine::Bytes& png) const
{
    try {
        replaceFile(folder_ / kPictureName, std::string{png.begin(), png.end()}, Durability::Kill);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void DesktopShare::showNotice(bool copied, bool saved)
{
    // At most one notice shows at a time; the pointer is weak, so it does not keep an ended one
    // alive.
    if (const auto earlier = notice_.lock())
        earlier->removeFromParent();
    const auto notice = engine::make<engine::Clip>("ShareNotice");
    const auto say = [&](std::string_view field, const std::string& text) {
        notice->child<engine::TextField>(field).setText(text);
    };
    say("copied_txt", copied ? "글을 클립보드에 복사했어요!" : "글을 복사하지 못했어요.");
    say("saved_txt", saved ? "그림은 여기에 저장했어요." : "그림을 이곳에 저장하지 못했어요.");
    say("path_txt", shortened(folder_ / kPictureName));
    // The script belongs to the clip itself, so capturing a shared pointer would keep the clip
    // alive for good.
    notice->setFrameScript(notice->totalFrames(), [clip = notice.get()] { clip->removeFromParent(); });
    engine::runtime().stage().addChild(notice);
    notice_ = notice;
}

}  // namespace host
