/*
 * Checks how ObjectPool grows, reuses slots, logs and behaves under threads, with Pooled as the
 * stored type. Pooled counts its live instances and can be told to throw from its constructor, so
 * the tests can see which constructors and destructors ran. The growth and reuse tests also read
 * the shared log, which the fixture clears before each test.
 */
#include "qObjectPool.h"
#include "support/CapturedOutput.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

/// Outside the anonymous namespace, because the log shows its name.
struct alignas(64) Pooled
{
    Pooled()
    {
        // Throws before the count goes up, because no destructor runs for an object whose
        // constructor threw.
        if (refuse)
            throw std::runtime_error("refused");
        ++alive;
    }
    ~Pooled() { --alive; }

    static inline int alive = 0;
    static inline bool refuse = false;
};

namespace
{

using testing::ElementsAre;
using testing::StartsWith;

struct ObjectPoolTest : testing::Test
{
    ObjectPoolTest() { LOG.ClearLogs(); }

    static std::vector<std::string> Logged(std::string_view part = "")
    {
        std::vector<std::string> messages;
        for (const auto& entry : LOG.GetLogs())
        {
            if (entry.message.find(part) != std::string::npos)
                messages.push_back(entry.message);
        }
        return messages;
    }

    TempWorkingDir workingDir;
    CapturedOutput output;
};

TEST_F(ObjectPoolTest, GrowsByThirtyTwoAndThenDoublesHandingOutAlignedSlotsFromTheBack)
{
    // 67 objects are the fewest that need a fourth expansion: the capacity goes 1, 33, 66, 132.
    ObjectPool<Pooled> pool;
    std::vector<Pooled*> objects(67);
    std::ranges::generate(objects, [&] { return pool.create(); });

    EXPECT_THAT(Logged("expanded"),
                ElementsAre(StartsWith("ObjectPool<class Pooled>: expanded by 1 objects (64 bytes)."),
                            StartsWith("ObjectPool<class Pooled>: expanded by 32 objects (2048 bytes)."),
                            StartsWith("ObjectPool<class Pooled>: expanded by 33 "),
                            StartsWith("ObjectPool<class Pooled>: expanded by 66 ")));
    // Objects 1 to 32 fill the chunk of 32. The first of them sits in its last slot and the last
    // in its first, hence 31 apart.
    EXPECT_EQ(objects[1] - objects[32], 31);
    for (const Pooled* object : objects)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object) % alignof(Pooled), 0u);
}

TEST_F(ObjectPoolTest, ReusesTheLastSlotEvenAfterAConstructorThrewAndLeavesLiveObjectsAlone)
{
    // Taken as a baseline because objects left in a pool stay counted, as the 67 of the growth
    // test do.
    const int aliveBefore = Pooled::alive;
    std::string address;
    {
        ObjectPool<Pooled> pool;
        Pooled* first = pool.create();
        address = std::to_string(reinterpret_cast<std::uintptr_t>(first));
        pool.destroy(first);
        pool.destroy(nullptr);
        EXPECT_EQ(Pooled::alive, aliveBefore);

        Pooled::refuse = true;
        EXPECT_THROW(std::ignore = pool.create(), std::runtime_error);
        Pooled::refuse = false;
        EXPECT_EQ(pool.create(), first);
    }
    // The pool is gone, yet its remaining object is still counted: the pool frees the memory
    // without running the destructor.
    EXPECT_EQ(Pooled::alive, aliveBefore + 1);
    // Exactly five messages, so neither destroying null nor the failed creation logs anything.
    EXPECT_THAT(Logged(), ElementsAre(testing::_, StartsWith("Object created @ " + address),
                                      StartsWith("Object destroyed @ " + address), StartsWith("Object created"),
                                      StartsWith("ObjectPool<class Pooled>: dynamic chunks freed.")));
}

TEST_F(ObjectPoolTest, ThreadsNeverShareASlot)
{
    ObjectPool<Pooled> pool;
    std::vector<Pooled*> kept(400);
    {
        std::vector<std::jthread> threads;
        for (std::size_t first = 0; first < kept.size(); first += 100)
        {
            // first is captured by value because the loop goes on changing it while the thread
            // runs. Each thread writes its own 100 elements of kept.
            threads.emplace_back([&, first] {
                for (std::size_t i = first; i < first + 100; ++i)
                {
                    pool.destroy(pool.create());
                    kept[i] = pool.create();
                }
            });
        }
    }
    // The threads were joined when the inner block ended, so kept is complete. A slot handed out
    // twice would make the set smaller than 400.
    EXPECT_EQ(std::set(kept.begin(), kept.end()).size(), kept.size());
}

} // namespace
