/*
 * Plays the cable panel with a simulated pointer: plugs are dragged onto sockets, and lamps, plug
 * positions and the success object are checked. Start writes the cable template and generates a
 * scene from a list of ids, in which each socket reports plugging and unplugging to its lamp and
 * to the PanelManager. Drag is one complete press, move and release. The dealing tests switch on a
 * CableSpawner that redistributes the same cables and sockets.
 */
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <set>

namespace {

class CablesTest : public testing::Test {
protected:
    /// Cables C0, C1... rest at x = -4 and sockets S0, S1... with their lamps at x = 2, on rows 2 apart from y = 3.
    void Start(const std::vector<int>& ids, bool dealt = false) {
        std::string objects, cables, sockets, lefts, rights;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The format arguments are the index, the id and the row, 3 - 2i, so rows run 3, 1,
            // -1. Plug and socket i share ids[i], which is what makes Ci the right cable for Si.
            // The empty objects L and R mark the starting places; they serve as drag targets and
            // as the spawner's spawn points.
            objects += fmt::format(R"(
              {{"name": "L{0}", "id": "l{0}", "position": [-4, {2}]}}, {{"name": "R{0}", "id": "r{0}", "position": [2, {2}]}},
              {{"template": "templates/Cable.json", "name": "C{0}", "id": "c{0}", "position": [-4, {2}],
                "overrides": {{"plug:CableHeadBehaviour": {{"_id": {1}}}}}}},
              {{"name": "S{0}", "id": "s{0}", "position": [2, {2}], "components": [
                {{"type": "BoxCollider", "isTrigger": true, "size": [1, 0.5]}}, {{"type": "SpriteRenderer"}},
                {{"type": "LightBulb", "_renderer": "#s{0}"}},
                {{"type": "CableReceiverBehaviour", "_expectedId": {1},
                  "OnPlug": [{{"target": "#s{0}", "call": "LightBulb.IsGoodPlug"}}, {{"target": "#box", "call": "PanelManager.Plug"}}],
                  "OnUnPlug": [{{"target": "#s{0}", "call": "LightBulb.TurnOff"}}, {{"target": "#box", "call": "PanelManager.UnPlug"}}]}}]}},)",
                                   i, ids[i], 3 - 2 * static_cast<int>(i));
            for (auto [list, letter] : {std::pair(&cables, 'c'), {&sockets, 's'}, {&lefts, 'l'}, {&rights, 'r'}})
                *list += fmt::format(R"({}"#{}{}")", i ? "," : "", letter, i);
        }
        stage.File("templates/Cable.json", R"({"name": "Cable", "id": "cable", "components": [
            {"type": "SpriteShape", "spline": [[-1, 0], [0, 0]]}, {"type": "CableBodyBehaviour", "_spriteShapeController": "#cable"}],
            "children": [{"name": "Plug", "id": "plug", "components": [
              {"type": "BoxCollider", "isTrigger": true}, {"type": "CableHeadBehaviour", "_head": "#plug"},
              {"type": "CableMovementBehaviour", "_initialPosition": "#cable", "_cable": "#cable", "_rightBound": 7,
               "_retractTime": 0.5, "_retractionCurve": [[0, 0], [1, 1]]}]}]})");
        // objects already ends with a comma, so none follows it here. With dealt false the Dealer
        // is inactive and each cable stays on the row of its own socket.
        ASSERT_TRUE(stage.Start(fmt::format(R"([{} {{"name": "Won", "id": "won", "active": false}},
            {{"name": "Box", "id": "box", "components": [{{"type": "Camera"}}, {{"type": "ColliderRaycaster"}}, {{"type": "PointerEventSystem"}},
              {{"type": "PanelManager", "_cableReceivers": [{}], "_onSuccess": [{{"target": "#won", "call": "SceneObject.SetActive", "with": true}}]}}]}},
            {{"name": "Dealer", "active": {}, "components": [{{"type": "CableSpawner", "_cables": [{}], "_receivers": [{}],
              "_cablesSpawns": [{}], "_receiverSpawns": [{}]}}]}}])",
                                            objects, sockets, dealt, cables, sockets, lefts, rights)));
    }

    void Drag(const std::string& cable, const std::string& to) {
        stage.Run(fmt::format("move {}/Plug\npress\nmove {}\nrelease\nframes 2", cable, to));
    }
    Engine::Vec2 Place(const std::string& object) { return stage.Object(object).GetTransform().Position(); }
    bool IsLit(const std::string& socket) { return stage.Print(socket + ":SpriteRenderer.color") == R"("#ffeb04")"; }

    Testing::Stage stage;
};

TEST_F(CablesTest, AFullPanelSucceedsOnlyOnceEveryCableIsRight) {
    Start({0, 1});
    Drag("C0", "S1");
    Drag("C1", "S1"); // taken
    // A refused plug retracts within 0.5 s, so after a second it is back at its start.
    stage.Seconds(1);
    EXPECT_EQ(Place("C1/Plug"), Engine::Vec2(-4, 1));
    Drag("C1", "S0");
    stage.Run("expect PanelManager._plugCount 2\nexpect Won:SceneObject.active false");

    // Each cable sits in the other's socket, so C0 is parked at L0 to free S1, and moving C1 there
    // frees S0. In between only one socket is filled, which must not count as success.
    Drag("C0", "L0");
    Drag("C1", "S1");
    stage.Run("expect Won:SceneObject.active false");
    Drag("C0", "S0");
    stage.Run("expect Won:SceneObject.active true");
    EXPECT_EQ(Place("C0/Plug"), Place("S0"));
}

TEST_F(CablesTest, APlugKeepsWithinItsBoundsAndDrawsItsCableAlong) {
    Start({0});
    stage.Run("pointer touch\nmove C0/Plug\npress\nmove 1270 360");
    // _rightBound allows 7 units from the start at x = -4, so the plug stops at 3. Seen from the
    // cable at (-4, 3), its end is (3 + 4, 0 - 3) = (7, -3).
    EXPECT_EQ(Place("C0/Plug"), Engine::Vec2(3, 0));
    EXPECT_THAT(stage.Print("C0:SpriteShape.spline"), testing::HasSubstr("[7,-3,0]"));
    // At 60 frames a second, 14 frames are nearly half of the 0.5 s retraction. It runs evenly
    // from x = 3 to -4, whose midpoint is -0.5.
    stage.Run("release\nframes 14");
    EXPECT_NEAR(Place("C0/Plug").x, -0.5, 0.3);
}

TEST_F(CablesTest, AWrongCableBlinksUntilItTiresOrIsPulledOut) {
    Start({0, 1});
    Drag("C0", "S1");
    // Puts the samples at 0.5 s, 1.5 s and so on; the lamp is lit at 1.5 s and 3.5 s and stays
    // dark from 4.5 s.
    stage.Seconds(0.5f);
    std::string seen;
    for (int second = 0; second < 7; ++second, stage.Seconds(1))
        seen += IsLit("S1") ? '*' : '.';
    EXPECT_EQ(seen, ".*.*...");

    // S1 gets the wrong cable again and then the right one. Six lit samples show that pulling out
    // the wrong cable also ended its blinking.
    Drag("C0", "S0");
    Drag("C0", "S1");
    Drag("C0", "L0");
    Drag("C1", "S1");
    for (int second = 0; second < 6; ++second, stage.Seconds(1))
        EXPECT_TRUE(IsLit("S1"));
}

TEST_F(CablesTest, DealsVaryAndLeaveAtMostOneCableFacingItsSocket) {
    std::set<float> firstRows;
    for (int seed = 0; seed < 20; ++seed) {
        stage.Restart(seed);
        Start({0, 1, 2}, true);
        int facing = 0;
        for (const std::string i : {"0", "1", "2"})
            facing += Place("C" + i).y == Place("S" + i).y;
        EXPECT_LE(facing, 1);
        firstRows.insert(Place("C0").y);
    }
    EXPECT_EQ(firstRows.size(), 3u);
}

TEST_F(CablesTest, DealingEndsWhenNoDealMeetsTheRule) {
    // With equal ids both cables fit both sockets, so either order leaves two cables facing a
    // fitting socket and the rule cannot be met. The dealer has to give up with a warning, yet
    // still put the cables on separate places.
    Start({5, 5}, true);
    EXPECT_THAT(stage.TakeWarnings(), testing::HasSubstr("no deal"));
    EXPECT_NE(Place("C0"), Place("C1"));
}

} // namespace
