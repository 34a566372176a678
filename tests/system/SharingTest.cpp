/*
 * Shares the same text and picture on each kind of device and compares what leaves the game.
 * Android hands both to the native extension, iOS and Windows open a web page with the text in its
 * address, and Linux fills the clipboard and writes a file. The shell's log gathers those effects.
 */
#include "host/DesktopShare.h"
#include "host/Raster.h"
#include "system/Shell.h"

#include "engine/Library.h"

namespace velmora::test {
namespace {

using drive::DeviceKind;
using testing::ElementsAre;
using testing::EndsWith;
using Argument = engine::Extension::Argument;

// share() passes the middle two lines; the game adds its name in front and the store line behind.
const std::string kMessage = "Velmora\n별 1&2\n!\nGooglePlay→http://pub.test/tb-vesk";

engine::Picture sharedPicture()
{
    // Looks the picture up in the running game, so a Shell must exist first.
    return engine::runtime().library().picture("SNS");
}

void share()
{
    myTW()._send_for_image("별 1&2\n!", sharedPicture());
}

TEST(Sharing, AndroidHandsMessageAndPictureToTheExtensionWhoseStatusEventEndsTheGame)
{
    Shell shell{{}, {DeviceKind::Android}};
    EXPECT_THAT(shell.log(), testing::Contains("extension adid_func adid_init").Times(1));

    share();

    const auto pixels = sharedPicture()->pixels();
    const auto& call = shell.record.extensionCalls.back();
    EXPECT_EQ(call.function, "tweet");
    EXPECT_TRUE(call.arguments ==
                (std::vector<Argument>{kMessage, host::encodePng(pixels), pixels.width, pixels.height, "png"}));
    shell.sendStatus();
    EXPECT_FALSE(shell.isRunning());
}

TEST(Sharing, IosAndWindowsOpenThePublishersSharePage)
{
    for (const auto device : {DeviceKind::Ios, DeviceKind::Windows}) {
        Shell shell{{}, {device}};
        // Drops what was logged while starting, so that the comparison sees the share alone.
        shell.log();
        share();
        // The text is encoded byte by byte in UTF-8: the one Korean letter becomes %EB%B3%84 and a
        // line break %0A, while the exclamation mark stays as it is.
        EXPECT_THAT(shell.log(),
                    ElementsAre("browser http://pub.test/api_v1/tw_common.php?in_msg=Velmora%0A%EB%B3%84%20"
                                "1%262%0A%21%0AGooglePlay%E2%86%92http%3A%2F%2Fpub.test%2Ftb-vesk"));
    }
}

TEST(Sharing, LinuxCopiesTheMessageSavesThePictureAndSaysSoBriefly)
{
    Shell shell;
    const auto file = shell.storeFolder() / host::DesktopShare::kPictureName;

    share();
    shell.frames(12);

    EXPECT_THAT(shell.log(), ElementsAre("clipboard " + kMessage));
    EXPECT_TRUE(host::decodePicture(file).rgba == sharedPicture()->pixels().rgba);
    EXPECT_EQ(shell.text("ShareNotice.saved_txt"), "그림은 여기에 저장했어요.");
    EXPECT_THAT(shell.text("ShareNotice.path_txt"), EndsWith("/share.png"));
    shell.awaitGone("ShareNotice");

    // A folder that is not empty now sits where the picture should go, so the file cannot be
    // written.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");
    share();
    shell.frames(12);
    EXPECT_EQ(shell.text("ShareNotice.saved_txt"), "그림을 이곳에 저장하지 못했어요.");
}

}  // namespace
}  // namespace velmora::test
