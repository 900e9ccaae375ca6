/*
 * Runs the update check and the download against small local servers and reads the outcome from
 * the output, the panel and the downloaded file. CheckForUpdate takes the installed version and
 * the address from version.cfg beside the program, so each case writes that file first. The cases
 * go from no address through a server without an answer and an equal version to a later one. The
 * panel is set up before the last check, which shows it and fills its label.
 */
#include "Modules/qNetwork/LoopbackServer.h"
#include "platform/qFiles.h"
#include "support/editor/EditorTest.h"
#include "ui/qBasicWidgets.h"
#include "ui/qPanel.h"
#include "updater/qUpdater.h"

namespace
{

using testing::HasSubstr;
using UpdaterTest = EditorTest;

// Elements are held by pointer, so the returned text stays at its address when the panel gets more
// labels.
const std::string& AddLabel(UIPanel& panel, const std::string& name)
{
    UIElement& label = *panel.elements.emplace_back(std::make_unique<UILabel>());
    label.name = name;
    return static_cast<UILabel&>(label).text;
}

// One case only: cases run side by side, and would share the file beside the program.
TEST_F(UpdaterTest, OnlyAnAnswerTellsWhetherALaterVersionIsThereToAnnounceAndDownload)
{
    const std::string config = getExecutableDir() + "/version.cfg";
    const auto check = [&](const std::string& address) {
        WriteTestFile(config, "version = 1.2.0\n" + (address.empty() ? "" : "update_url = " + address + '\n'));
        CheckForUpdate();
        return output.TakeOut();
    };
    EXPECT_EQ(check(""), "[Updater] No update address is set in version.cfg, so no update was looked for.\n");
    {
        // The server has the archive but no version.cfg. The 404 must be reported as an error and
        // not taken to mean that the program is up to date.
        const LoopbackServer unhelpful({{"/update.zip", LoopbackServer::Ok("archive")}});
        EXPECT_EQ(check(unhelpful.Url()), "");
        EXPECT_THAT(output.TakeErr(), HasSubstr("404"));
    }
    {
        // A missing part counts as zero, so 1.2 equals 1.2.0.
        const LoopbackServer same({{"/version.cfg", LoopbackServer::Ok("version = 1.2\n")}});
        EXPECT_EQ(check(same.Url()), "[Updater] Application is up to date.\n");
    }
    EXPECT_FALSE(*Var::showUpdatePanel);

    // Held by pointer so that the server can be stopped before the second download.
    auto server = std::make_unique<LoopbackServer>(LoopbackServer::Responses{
        {"/version.cfg", LoopbackServer::Ok("version = 1.3.0\ndescription = Faster loading\n")},
        {"/update.zip", LoopbackServer::Ok("archive")},
    });
    WriteTestFile(getExecutableDir() + "/version.cfg", "version = 1.2.0\nupdate_url = " + server->Url() + '\n');

    UIPanel& panel = panels.emplace_back();
    panel.name = "UpdateToast";
    panel.visible = false;
    const std::string& description = AddLabel(panel, "update_description");
    const std::string& result = AddLabel(panel, "updater_ind");

    CheckForUpdate();
    EXPECT_THAT(output.TakeOut(), HasSubstr("[Updater] New version available: 1.3.0\n"));
    EXPECT_EQ(*Var::localVersion, "1.2.0");
    EXPECT_TRUE(*Var::showUpdatePanel);
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(description, "Faster loading");

    EXPECT_TRUE(DownloadLatestUpdate());
    EXPECT_EQ(result, "Done!");

    server.reset();
    EXPECT_FALSE(DownloadLatestUpdate());
    EXPECT_THAT(output.TakeErr(), HasSubstr("[Updater] Failed to download update!"));
    // The failed download must leave the archive from the first one whole.
    EXPECT_EQ(ReadTestFile("update.zip"), "archive");
}

} // namespace
