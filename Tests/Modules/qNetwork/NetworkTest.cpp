/*
 * Checks the updater against LoopbackServer: looking for a release, downloading it and comparing
 * versions. The Updates tests work in a temporary folder and capture the output, where a failure
 * gives its reason. The first of them goes through the version.cfg beside the program, while
 * FetchFrom hands UpdateServer a local one.
 */
#include "LoopbackServer.h"
#include "platform/qFiles.h"
#include "qFileAccess.h"
#include "qNetwork.h"
#include "qUpdateServer.h"
#include "support/CapturedOutput.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace testing;

namespace
{
class Updates : public Test
{
protected:
    // Keeps a proxy set in the environment from being used for the loopback addresses.
    Updates() { setenv("no_proxy", "*", 1); }

    static Release FetchFrom(const std::string& address)
    {
        WriteTestFile("version.cfg", "update_url = " + address);
        return UpdateServer("version.cfg").FetchLatestRelease();
    }

    TempWorkingDir dir;
    CapturedOutput output;
};

// The one test that touches the file beside the program, since tests run side by side.
TEST_F(Updates, AreFoundAndFetchedOnlyOnceAnAddressIsSet)
{
    // The length is given because the archive holds a zero byte, which would otherwise end the
    // string after PK.
    const std::string archive("PK\0\1", 4);
    const LoopbackServer server({
        {"/quarn/version.cfg", LoopbackServer::Ok("version = 1.2.0\r\ndescription = Faster cuts\r\n")},
        {"/quarn/update.zip", "HTTP/1.0 302 Found\r\nLocation: /mirror.zip\r\n\r\n"},
        {"/mirror.zip", LoopbackServer::Ok(archive)},
    });
    const std::string config = getExecutableDir() + "/version.cfg";

    WriteTestFile(config, "version = 1.0.0\n");
    // Without an update_url nothing is printed, and the download address is an empty string rather
    // than null.
    EXPECT_FALSE(is_update_available("1.0.0"));
    EXPECT_STREQ(get_update_download_url(), "");
    EXPECT_EQ(output.TakeOut() + output.TakeErr(), "");

    WriteTestFile(config, "update_url = " + server.Url() + "/quarn/\n");
    EXPECT_FALSE(is_update_available("1.2.0"));
    EXPECT_TRUE(is_update_available("1.0.0"));
    EXPECT_STREQ(get_remote_version(), "1.2.0");
    EXPECT_STREQ(get_update_description(), "Faster cuts");
    EXPECT_TRUE(download_update(get_update_download_url(), "update.zip"));
    EXPECT_EQ(ReadTestFile("update.zip"), archive);
}

TEST_F(Updates, AServerThatIsSilentOrTalksNonsenseOffersNothing)
{
    const LoopbackServer silent({});
    // The huge answer starts with a valid version, so it is its size alone that gets it refused.
    const LoopbackServer server({
        {"/page/version.cfg", LoopbackServer::Ok("<html>Sign in</html>")},
        {"/huge/version.cfg", LoopbackServer::Ok("version = 9\n" + std::string(100'000, ' '))},
    });
    const std::pair<std::string, std::string> cases[] = {
        {silent.Url(), "Timeout"},
        {server.Url() + "/missing", "status 404"},
        {server.Url() + "/page", "no version"},
        {server.Url() + "/huge", "too large"},
    };
    for (const auto& [address, reason] : cases)
    {
        EXPECT_EQ(FetchFrom(address).version, "");
        EXPECT_THAT(output.TakeErr(), AllOf(StartsWith("[Updater] "), HasSubstr(reason)));
    }
}

TEST_F(Updates, AFailedDownloadLeavesTheOldFileAndNoOther)
{
    WriteTestFile("update.zip", "old");
    WriteTestFile("../secret", "local");
    // The first response promises 100 bytes but sends 9, so the connection ends early and the
    // download must count as failed.
    const LoopbackServer server({
        {"/cut", "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nonly this"},
        {"/whole", LoopbackServer::Ok("new")},
    });
    for (const std::string& url :
         {server.Url() + "/cut", server.Url() + "/missing", "file://" + dir / "secret", std::string()})
    {
        EXPECT_FALSE(download_update(url.c_str(), "update.zip")) << url;
        EXPECT_THAT(output.TakeErr(), StartsWith("[Updater] Cannot download update.zip: "));
    }
    // Here the server delivers, and it is the missing target folder that makes the download fail.
    EXPECT_FALSE(download_update((server.Url() + "/whole").c_str(), "missing/update.zip"));
    EXPECT_THAT(ListFilesRecursively("."), ElementsAre("./update.zip"));
    EXPECT_EQ(ReadTestFile("update.zip"), "old");
}

TEST(Versions, CompareByTheirNumbers)
{
    // Parts compare as numbers, so 10 comes after 9. A leading v is ignored, a missing part counts
    // as 0, so 1.2.0 is not later than 1.2, and an empty version is earlier than 0.1.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10", "1.9", true},   {"v2", "1.9.9", true},  {"1.2.1", "1.2", true}, {"0.1", "", true},
        {"1.2.0", "1.2", false}, {"1.9", "1.10", false}, {"", "1.0", false}};
    for (const auto& [candidate, current, isLater] : cases)
        EXPECT_EQ(IsLaterVersion(candidate, current), isLater) << candidate << " after " << current;
}
} // namespace
