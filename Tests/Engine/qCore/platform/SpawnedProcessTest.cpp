#include "platform/qOpenFile.h"
#include "platform/qSpawnedProcess.h"
#include "support/FilesTest.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;

namespace
{
/// Each descriptor of the program says its own number into whatever file it was given.
const CommandLine kSayNumbers = {"/bin/sh", "-c", "read line; echo \"0 read $line\" >&1; echo 2 >&2; echo 3 >&3"};

enum ChildOutcome : int
{
    kLandedWhereTheyBelong = 0,
    kSetUpFailed = 1,
    kLandedElsewhere = 2,
};

/// In a process of our own, so that this one keeps its standard streams: with 0 to 2 closed, the files that the
/// program is given are opened as our 0 to 2, each below the descriptor that it is meant for.
int SpawnWithStandardStreamsClosed(const std::string& folder)
{
    for (int stream = 0; stream <= 2; ++stream)
        close(stream);
    const auto create = [&](const char* name) {
        return open((folder + "/" + name).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    };
    const int input = open((folder + "/input").c_str(), O_RDONLY | O_CLOEXEC);
    const int output = create("output");
    const int records = create("records");
    if (input != 0 || output != 1 || records != 2)
        return kSetUpFailed;
    const int descriptors[] = {input, output, output, records};
    try
    {
        SpawnedProcess program(kSayNumbers, descriptors);
        const std::optional<ProcessEnd> end = program.WaitFor(std::chrono::minutes(1));
        if (!end || end->exitStatus != 0)
            return kSetUpFailed;
    }
    catch (...)
    {
        return kSetUpFailed;
    }
    const auto read = [&](const char* name) { return ReadTestFile(folder + "/" + name); };
    return read("output") == "0 read in\n2\n" && read("records") == "3\n" ? kLandedWhereTheyBelong : kLandedElsewhere;
}

class Spawning : public FilesTest
{
};

TEST_F(Spawning, EachDescriptorLandsWhereItBelongsWhenOurStandardStreamsAreClosed)
{
    WriteTestFile("input", "in\n");
    const std::string folder = std::filesystem::current_path();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(SpawnWithStandardStreamsClosed(folder));
    int status = 0;
    ASSERT_EQ(TEMP_FAILURE_RETRY(waitpid(child, &status, 0)), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kLandedWhereTheyBelong);
}
} // namespace
