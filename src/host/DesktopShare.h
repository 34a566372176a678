#pragma once

#include "engine/Ports.h"

#include <filesystem>

namespace engine {
class Clip;
}

namespace host {

// The share extension's native side on a desktop, which has no share sheet. It puts the message on the clipboard,
// writes the picture into a folder, and tells the player in a brief notice what has come of the two.
class DesktopShare : public engine::Extension {
public:
    static constexpr std::string_view kIdentifier = "ane.tamberlo.tweet.TweetANE";
    static constexpr const char* kPictureName = "share.png";
    // False if the text could not be put there.
    using Clipboard = std::function<bool(const std::string& text)>;

    DesktopShare(std::filesystem::path folder, Clipboard clipboard);

    std::string call(std::string_view function, const std::vector<Argument>& arguments) override;

private:
    bool save(const engine::Bytes& png) const;
    void showNotice(bool copied, bool saved);

    std::filesystem::path folder_;
    Clipboard clipboard_;
    std::weak_ptr<engine::Clip> notice_;
};

}  // namespace host
