// Every kind of workspace file is damaged in turn, the same way in every run. To look for faults with other damage,
// run the test program with --gtest_random_seed=N.

#include "ProgramTest.h"

#include <random>

namespace fs = std::filesystem;

namespace
{

using Random = std::mt19937;

// Needs at least one byte, since the remainder by a size of 0 is undefined. The test asserts this
// before it calls any damage.
void CutShort(std::string& bytes, Random& random)
{
    // The remainder is always below the size, so at least one byte is lost: of 100 bytes, 0 to 99
    // stay.
    bytes.resize(random() % bytes.size());
}

/// Half of the wrong bytes go to either end, where formats keep their headers and tables.
void Garble(std::string& bytes, Random& random)
{
    // Files under 200 bytes have ends that overlap, and the bound keeps both indexes inside them.
    const std::size_t end = std::min<std::size_t>(bytes.size(), 200);
    for (int round = 0; round < 3; ++round)
    {
        bytes[random() % end] = static_cast<char>(random());
        bytes[bytes.size() - 1 - random() % end] = static_cast<char>(random());
        for (int twice = 0; twice < 2; ++twice)
            bytes[random() % bytes.size()] = static_cast<char>(random());
    }
}

/// Garbled text seldom gets past its parser. This does, and hands the engine values that nobody expected.
void SpoilNumbers(std::string& bytes, Random& random)
{
    constexpr const char* kDigits = "0123456789.";
    constexpr const char* kValues[] = {"0", "-7", "2147483647", "99999999999", "1e39", "1e999"};
    for (int round = 0; round < 8; ++round)
    {
        // The search runs from a random place to the end without wrapping round, so a round may
        // find no digit and change nothing.
        const std::size_t digit = bytes.find_first_of("0123456789", random() % bytes.size());
        if (digit == std::string::npos)
            continue;
        // Goes back from the digit to the start of its number. For a number at the very start,
        // npos + 1 wraps to 0.
        const std::size_t start = bytes.find_last_not_of(kDigits, digit) + 1;
        // In "x = 12.5," a hit on the 2 gives start 4 and length 4, and "-7" makes it "x = -7,".
        // For a number that ends the file the length is huge, and replace() cuts it to what is
        // left.
        bytes.replace(start, bytes.find_first_not_of(kDigits, start) - start, kValues[random() % std::size(kValues)]);
    }
}

// The damages draw from one generator in this order, so a new entry changes what those after it
// do.
constexpr std::pair<const char*, void (*)(std::string&, Random&)> kDamages[] = {
    {"cut short", CutShort}, {"garbled", Garble}, {"with spoiled numbers", SpoilNumbers}};

/// What makes the program read a file.
enum class Reader
{
    StartUp,
    StartUpFromArchives,
    ContentBrowser,
    NodeEditor,
};

struct FileKind
{
    // Part of the random seed: another name means other damage.
    const char* name;
    const char* file;
    Reader reader = Reader::StartUp;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileKind.
void PrintTo(const FileKind& kind, std::ostream* out)
{
    *out << kind.name;
}

constexpr const char* kModel = "content/vase.ply";
constexpr const char* kWindowPositions = "run/imgui.ini";

constexpr FileKind kKinds[] = {
    {"Variables", "configs/vars.lua"},
    {"Camera", "configs/camera_init.lua"},
    {"List", "configs/materials_list.lua"},
    {"Material", "content/materials/porcelain.mat"},
    {"Image", "content/textures/icons/path_icon.png", Reader::ContentBrowser},
    {"Model", kModel},
    {"Layout", "scripts/ui_panel.lua"},
    {"Labels", "scripts/localization/ui_labels_eng.lua"},
    {"Tutorial", "scripts/ui_modeler/tutorial/tutorial.lua"},
    {"TutorialText", "scripts/ui_modeler/tutorial/tutorial_text.lua"},
    {"StartUpScript", "scripts/autorun.lua"},
    {"Script", "scripts/panels/statistics.lua"},
    {"GraphData", "scripts/graphs/hello.graph.lua", Reader::NodeEditor},
    {"GraphVariables", "scripts/graphs/hello.graph_vars.lua"},
    {"UIState", "run/ui_state.lua"},
    {"WindowPositions", kWindowPositions},
    {"ScriptArchive", "scripts.qdata", Reader::StartUpFromArchives},
    {"ConfigArchive", "configs.qdata", Reader::StartUpFromArchives},
};

class DamagedFile : public ProgramTest, public testing::WithParamInterface<FileKind>
{
protected:
    // The string_view makes this compare characters, where two plain pointers would compare
    // addresses.
    bool IsWindowPositions() const { return std::string_view(GetParam().file) == kWindowPositions; }

    void MakeSoundWorkspace()
    {
        FillWorkspace();
        if (GetParam().reader == Reader::StartUpFromArchives)
            PackWorkspace();
        // The program writes this file itself, so a run on sound files has to make it before it
        // can be damaged.
        if (IsWindowPositions())
            RunAndRead();
    }

    void RunAndRead()
    {
        const FileKind& kind = GetParam();
        if (kind.reader == Reader::StartUp || kind.reader == Reader::StartUpFromArchives)
        {
            Launch({"--quit-after", "4", (workspace / kModel).string()});
            // A start-up may fail on a damaged file, but only with status 1 or 2 and a line of
            // explanation as its last. Anything else throws.
            if (AwaitExit() != EXIT_SUCCESS)
                AwaitRefusal();
            return;
        }
        // These files are read only once a window is opened. Here there is no refusal: Stop()
        // demands success.
        Start();
        if (kind.reader == Reader::NodeEditor)
            OpenInNodeEditor(kind.file);
        else
            OpenContentBrowser();
        // OpenContentBrowser() leaves the key down, and the desktop outlives the program, so the
        // next start would find it held.
        desktop.Release("super");
        Stop();
    }
};

TEST_P(DamagedFile, IsSurvivedOrRefusedAndLeftAsItIs)
{
    const fs::path file = workspace / GetParam().file;
    // With the kind's name in the seed, its damage does not depend on its place in kKinds or on
    // which other tests run.
    const std::string name = GetParam().name + std::to_string(GTEST_FLAG_GET(random_seed));
    std::seed_seq seed(name.begin(), name.end());
    Random random(seed);

    for (const auto& [how, damage] : kDamages)
    {
        std::cout << GetParam().file << ", " << how << std::endl;
        // Built anew for each damage, so that nothing the last run left behind plays a part.
        MakeSoundWorkspace();
        const std::string sound = ReadTestFile(file);
        ASSERT_FALSE(sound.empty());
        std::string damaged = sound;
        damage(damaged, random);
        // Spoiling numbers in a file without digits, for one, changes nothing, and a run would
        // then test nothing.
        if (damaged == sound)
            continue;
        WriteTestFile(file, damaged);

        RunAndRead();
        // The window positions are the program's own notes, which every run writes anew.
        EXPECT_TRUE(IsWindowPositions() || ReadTestFile(file) == damaged) << "The file was changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Workspace, DamagedFile, testing::ValuesIn(kKinds));

} // namespace
