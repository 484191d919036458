/*
 * Checks path finding by lengths worked out by hand, then by properties that random paths must
 * have, and last through an agent that walks such a path. The first two build a WalkableArea
 * directly from an outline, holes and a radius; the agent gets its area from a NavMesh in the
 * scene. Lengths are compared rather than corners, so a path may be cut into legs in whatever way
 * it likes.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Testing::Stage;

namespace {

// The corners run counterclockwise. A box may reach beyond the room's outline, as several holes
// here do.
Polygon Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// A path of a single point has the length 0.
float Length(const std::vector<Vec2>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST(WalkableArea, PathsHaveTheShortestLengthsAndEndAtTheNearestReachablePoint) {
    const Polygon room = Box(-10, -10, 10, 10);
    const Polygon elbow{{0, 0}, {0, 8}, {2, 8}, {2, 2}, {8, 2}, {8, 0}}; // clockwise
    // The short way round goes below the box: 5 to its corner, 2 along it and 5 up again, 12 in
    // all. The slalom is 5 + 1 + 5 + 1 + 5 = 17. With a radius of 1 the way leads 4 down, 2 across
    // and 4 up, and round two corners in quarter circles that add Pi. The gap of 0.8 is too narrow
    // for a width of 1, so that path ends at the wall, 0.5 before it.
    const struct {
        const char* name;
        Polygon outline;
        std::vector<Polygon> holes;
        float radius;
        Vec2 from, to, end;
        float length;
    } cases[] = {
        {"straight", room, {}, 0, {0, 0}, {3, 4}, {3, 4}, 5},
        {"the short way round", room, {Box(-1, -3, 1, 6)}, 0, {-5, 0}, {5, 0}, {5, 0}, 12},
        {"along an edge", room, {Box(-1, 0, 1, 2)}, 0, {-1, 0}, {1, 0}, {1, 0}, 2},
        {"not through a diagonal", room, {Box(-1, -1, 1, 1)}, 0, {-1, -1}, {1, 1}, {1, 1}, 4},
        {"slalom", room, {Box(-3, -11, -2, 2), Box(2, -1, 3, 11)}, 0, {-6, -2}, {6, 3}, {6, 3}, 17},
        {"concave", elbow, {}, 0, {0, 3.5f}, {6, 2}, {6, 2}, 6.5f},
        {"clear by the radius", room, {Box(-1, -4, 1, 11)}, 1, {-2, 0}, {2, 0}, {2, 0}, 10 + Pi},
        {"outside", room, {}, 1, {0, 0}, {30, 0}, {9, 0}, 9},
        {"into a hole", room, {Box(2, -5, 8, 5)}, 0.5f, {0, 0}, {3, 0}, {1.5f, 0}, 1.5f},
        {"gap too narrow", room, {Box(2, -11, 3, -0.4f), Box(2, 0.4f, 3, 11)}, 0.5f, {0, 5}, {7, 5}, {1.5f, 5}, 1.5f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Vec2> path;
        WalkableArea(test.outline, test.holes, test.radius).FindPath(test.from, test.to, path);
        // The end is read below, and an empty path has none.
        ASSERT_FALSE(path.empty());
        EXPECT_NEAR(Length(path), test.length, 0.01f);
        EXPECT_LT(glm::distance(path.back(), test.end), 0.001f);
    }
}

TEST(WalkableArea, RandomPathsArriveAndKeepClearOfEveryHole) {
    Stage stage;
    // The range is wider than the room, so some points lie outside it and others within holes;
    // these must be moved to a reachable place.
    const auto anywhere = [] { return Vec2{Random::Range(-11.f, 11.f), Random::Range(-11.f, 11.f)}; };
    const std::vector<Polygon> holes{Box(-6, -6, -2, 1), Box(1, -12, 2, 3), {{4, 4}, {8, 5}, {5, 6}, {7, 8}, {3, 8}}};
    WalkableArea area(Box(-10, -10, 10, 10), holes, 0.4f);
    std::vector<Vec2> path, back;
    for (int i = 0; i < 500; ++i) {
        const Vec2 from = anywhere(), to = anywhere();
        area.FindPath(from, to, path);
        area.FindPath(to, from, back);
        // A point has to be moved to the same place whether it is the start or the goal.
        ASSERT_LT(glm::distance(path.back(), back.front()), 0.001f);
        ASSERT_NEAR(Length(path), Length(back), 0.01f);
        for (std::size_t leg = 1; leg < path.size(); ++leg) {
            for (float along = 0; along <= 1; along += 0.02f) {
                const Vec2 point = Lerp(path[leg - 1], path[leg], along);
                // Asked first, because a point deep inside a hole is far from the outlines too and
                // would pass the check of the distance.
                ASSERT_FALSE(Encloses(holes, point));
                // Slightly less than the radius of 0.4, which leaves 0.02 for inexact corners.
                ASSERT_GT(glm::distance(ClosestOnOutlines(holes, point), point), 0.38f);
            }
        }
    }
}

// The way is the 12 of the short way round above. After one second at a speed of 6 the agent has
// passed the first corner, 5 away, and is moving straight along the lower edge, so its whole speed
// is in x.
TEST(NavAgent, KnowsItsDistanceAtOnceArrivesExactlyAndFindsItsWayAfterBeingMoved) {
    Stage stage;
    stage.Start(R"([
      {"name": "Ground", "components": [{"type": "NavMesh", "outline": [[-9, -9], [9, -9], [9, 9], [-9, 9]],
        "holes": [[[-1, -3], [1, -3], [1, 6], [-1, 6]]]}]},
      {"name": "Walker", "position": [-5, 0, 2], "components": [{"type": "NavAgent", "radius": 0, "speed": 6}]}])");
    auto& agent = stage.Get<NavAgent>();
    agent.SetDestination({5, 0});
    EXPECT_NEAR(agent.RemainingDistance(), 12, 0.001f);
    stage.Seconds(1);
    EXPECT_NEAR(agent.RemainingDistance(), 6, 0.01f);
    EXPECT_NEAR(agent.Velocity().x, 6, 0.01f);

    // Sets the agent down 3 above its goal without a new destination; it has to find the way from
    // there.
    agent.GetTransform().SetPosition({5, 3, 2});
    stage.Frames(31);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    // Compared exactly: the agent stops on the goal itself and keeps its own depth of 2.
    EXPECT_EQ(agent.GetTransform().Position(), Vec3(5, 0, 2));
}

} // namespace
