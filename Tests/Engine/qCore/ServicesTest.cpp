/*
 * Checks the frame clock, the utility functions, the thread pool, the undo history and the
 * registry of pooled instances, each on its own. The clock and the registry are reached through
 * static calls and keep their state between them. The thread pool tests rely on the pool's
 * destructor as the point where queued work is done.
 */
#include "qPooledInstanceRegistry.h"
#include "qThreadPool.h"
#include "qTimeSystem.h"
#include "qUndoManager.h"
#include "qUtils.h"

#include <glm/vec3.hpp>
#include <gmock/gmock.h>

#include <latch>
#include <set>

using namespace testing;
using namespace std::chrono_literals;

namespace
{
TEST(FrameClock, TimeIsTheSumOfTheFrames)
{
    TimeSystem::Init();
    EXPECT_EQ(TimeSystem::Time(), 0.0);
    double sum = 0.0;
    for (int frame = 0; frame < 2; ++frame)
    {
        // Each sleep lasts at least 1 ms, which gives the lower bound of 0.002 s for two frames.
        std::this_thread::sleep_for(1ms);
        TimeSystem::Update();
        sum += TimeSystem::DeltaTime();
    }
    EXPECT_GE(sum, 0.002);
    EXPECT_DOUBLE_EQ(TimeSystem::Time(), sum);
}

TEST(Utilities, GiveTheKnownValues)
{
    const Utils::TimePoint now = Utils::getCurrentTime();
    // Durations are cut toward zero: -1.9 ms gives -1, where rounding down would give -2.
    EXPECT_EQ(Utils::getDurationMs(now, now - 1900us), -1.0);
    EXPECT_EQ(Utils::getDurationSeconds(now, now + 2900ms), 2.0);
    EXPECT_EQ(Utils::hashString("foobar"), 0x85944171f73967e8);
    // A byte above 127 fixes the result whether or not char is signed on the platform.
    EXPECT_EQ(Utils::hashString("\xFF"), 0xaf64724c8602eb6e);
    EXPECT_FLOAT_EQ(Utils::degToRad(180), 3.1415927f);
    EXPECT_FLOAT_EQ(Utils::radToDeg(3.1415927f), 180);
    EXPECT_EQ(Utils::vec3ToString({1, 2, -0.5f}), "vec3(1.000000, 2.000000, -0.500000)");

    std::set<bool> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(Utils::randomBool());
    EXPECT_EQ(seen.size(), 2U);
}

TEST(ThreadPools, RunEveryQueuedTaskInOrderBeforeTheyEnd)
{
    // Declared outside the block, so it outlives the pools whose tasks write to it.
    std::vector<int> order;
    {
        ThreadPool pool(1);
        // With no worker, its task never runs: -1 is absent from the result, and destroying the
        // pool must not hang.
        ThreadPool idle(0);
        idle.enqueue([&] { order.push_back(-1); });
        for (int i = 0; i < 5; ++i)
            pool.enqueue([&order, i] { order.push_back(i); });
    }
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4));
}

TEST(ThreadPools, RunTasksSideBySide)
{
    // The latch opens only when three tasks wait at once, so a pool that ran them one by one would
    // hang here.
    std::latch meeting(3);
    {
        ThreadPool pool(3);
        for (int i = 0; i < 3; ++i)
            pool.enqueue([&] { meeting.arrive_and_wait(); });
    }
    EXPECT_TRUE(meeting.try_wait());
}

struct Append : IUndoableCommand
{
    Append(std::string& target, char letter) : text(target), added(letter) {}

    void execute() override
    {
        if (added == '!')
            throw std::runtime_error("refused");
        text += added;
    }
    // Erases from the first match to the end, which removes one letter only while letters are
    // distinct and undone newest first.
    void undo() override { text.erase(text.find(added)); }

    std::string& text;
    char added;
};

TEST(UndoHistory, OnlyACommandThatSucceedsEndsTheRedoTrail)
{
    std::string text;
    CommandUndoRedoManager history;
    history.undo();
    history.redo();
    for (const char letter : {'a', 'b', 'c'})
        history.execute(std::make_shared<Append>(text, letter));
    history.undo();
    history.undo();
    EXPECT_EQ(text, "a");

    // The refused command throws before it changes the text, and it must leave b and c available
    // to redo.
    EXPECT_THROW(history.execute(std::make_shared<Append>(text, '!')), std::runtime_error);
    history.redo();
    EXPECT_EQ(text, "ab");
    EXPECT_TRUE(history.canRedo());

    // A command that succeeds drops c from the redo trail; undoing d, b and a then empties the
    // text.
    history.execute(std::make_shared<Append>(text, 'd'));
    EXPECT_FALSE(history.canRedo());
    while (history.canUndo())
        history.undo();
    EXPECT_EQ(text, "");
}

template <typename T>
struct Pool : PooledInstanceRegistry::IPool
{
    T item{};
};

TEST(PooledInstances, EachTypeHasOnePool)
{
    PooledInstanceRegistry::Get<Pool<int>>().item = 7;
    EXPECT_EQ(PooledInstanceRegistry::Get<Pool<unsigned>>().item, 0U);
    EXPECT_EQ(PooledInstanceRegistry::Get<Pool<int>>().item, 7);
}
} // namespace
