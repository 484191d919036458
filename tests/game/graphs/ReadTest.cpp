/*
 * Drives interaction graphs through a staged game and checks what they do to a float variable, to
 * the notes of a Probe and to the blackboard's availability. Chain builds a linear graph as JSON
 * text; Reader writes the assets, starts a scene around that graph and reads it once, so a test
 * begins with its first read already made. The variable starts at 5 and AddOne raises it by 1,
 * which makes its value a count of the nodes reached. Waits are stepped through with
 * stage.Seconds, and a read that comes to its end notes "done".
 */
#include "game/graphs/InteractionComponent.h"
#include "game/graphs/InteractionContainer.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Quorvel;
using testing::HasSubstr;
using Testing::Probe;

namespace {

using Nodes = std::vector<std::string>; // each a type and its fields

// The text begins with the value of "type" and leaves its object open, because Chain supplies the
// key before it and the brace after it. The operation goes in without quotes, so a case can pass a
// number such as 2.9 or a name that brings its own quotes.
std::string Operate(const std::string& operation, const std::string& constant) {
    return R"("VariableOperatorNodeData", "Variable": "data/v.json", "Operator": )" + operation + R"(, "Constant": ")" +
           constant + "\"";
}

const std::string AddOne = Operate("0", "1"),
                  Wait = R"("PlayTimelineNodeData", "TlAsset": {"type": "Timeline", "duration": 1})";

/// The fields of a graph in which nodes "1", "2"... follow a start marker "0", through the port "True".
std::string Chain(const Nodes& nodes, const std::string& moreLinks = "") {
    // The first link joins no node of the graph; with it in place every later link, those in
    // moreLinks included, can start with a comma.
    std::string list = R"({"type": "BasicNodeData", "Guid": "0"})", links = R"(["none", "none"])";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        list += fmt::format(R"(,{{"Guid": "{}", "type": {}}})", i + 1, nodes[i]);
        // Entry i of the list has the id i + 1, so two nodes give the links 0 to 1 and 1 to 2.
        links += fmt::format(R"(,["{}", "{}", "True"])", i, i + 1);
    }
    return R"("StartNode": "#0", "_nodes": [)" + list + R"(], "_nodeLinks": [)" + links + moreLinks + "]";
}

const std::string SubGraph = R"("GraphReaderNodeData", "Graph": "sub.json")";

/// Reads `graph`; sub.json holds `subGraph`, and other.json reads sub.json.
struct Reader {
    // The files are written before Start because the graph in the scene refers to them. A fatal
    // assertion returns from its function, which a constructor does not allow, hence EXPECT_TRUE.
    explicit Reader(const std::string& graph, const std::string& subGraph = Chain({})) {
        stage.File("data/v.json", R"({"type": "ScriptableFloat", "_initialValue": 5})");
        stage.File("data/key.json", R"({"type": "Item"})");
        stage.File("sub.json", R"({"type": "InteractionContainer", )" + subGraph + "}");
        stage.File("other.json", R"({"type": "InteractionContainer", )" + Chain({SubGraph}) + "}");
        EXPECT_TRUE(stage.Add<Probe>().Start(R"([
          {"name": "Pool", "components": [{"type": "TimelineDirector"}, {"type": "Rarodo"}]},
          {"name": "G", "id": "g", "components": [{"type": "Probe"}, {"type": "NamedEventHandler",
            "Events": [{"Id": "ring", "Event": [{"target": "#g", "call": "Probe.Note", "with": "ring"}]}]},
            {"type": "InteractionComponent", "_onComplete": [{"target": "#g", "call": "Probe.Note", "with": "done"}], )" +
                                             graph + "}]}]"));
        Read();
    }

    void Read() { stage.Get<InteractionComponent>().ReadGraph(); }
    std::string Variable() { return stage.Print("ScriptableFloat.Value"); }
    bool IsFree() { return stage.Print("Blackboard.IsAvailable") == "true"; }

    Testing::Stage stage{Testing::Stage::Game};
};

TEST(Reading, NodesActAndConditionsChooseWhetherToGoOn) {
    const auto check = [](const std::string& operation, const std::string& constant) {
        return R"("VariableCheckNodeData", "Variable": "data/v.json", "Operator": ")" + operation +
               R"(", "Constant": ")" + constant + "\"";
    };
    const std::string hasKey = R"("InventoryCheckNodeData", "Item": "data/key.json")";
    const std::string getKey = R"("InventoryNodeData", "Item": "data/key.json")";
    // Worked from 5: operator 2.9 counts as 2 and multiplies by "1,5", read as 1.5, to give 7.5; 3
    // divides, 5 / 2 = 2.5; 4 assigns -10. In the chain of three checks 5 >= 5 holds and AddOne
    // gives 6, 6 differs from 5 and gives 7, and 7 < 7 fails, so the last AddOne is not reached.
    const std::pair<Nodes, std::string> cases[] = {
        {{}, "5"},
        {{Operate("\"Substract\"", "2")}, "3"},
        {{Operate("2.9", "1,5")}, "7.5"},
        {{Operate("3", " +2.0 ")}, "2.5"},
        {{Operate("4", "-1e1")}, "-10"},
        {{check("Greater", "5"), AddOne}, "5"},
        {{check("GreaterOrEqual", "5"), AddOne, check("NotEquals", "5"), AddOne, check("Lesser", "7"), AddOne}, "7"},
        {{hasKey, AddOne}, "5"},
        {{getKey, hasKey, AddOne, getKey + R"(, "Action": "Lose")", hasKey, AddOne}, "6"},
        {{R"("PreviousSceneCheckNodeData")", AddOne}, "5"},
        {{R"("EventHandlerNodeData", "Handler": "#g", "EventName": "gone")", AddOne}, "5"},
        {Nodes(20'000, AddOne), "20005"},
    };
    for (const auto& [nodes, value] : cases) {
        Reader reader(Chain(nodes));
        EXPECT_EQ(reader.Variable(), value);
        // A condition that does not hold is a normal end of the read: "done" is noted, the state
        // is free and nothing is logged.
        EXPECT_EQ(Probe::Take(), "done");
        EXPECT_TRUE(reader.IsFree());
        EXPECT_EQ(reader.stage.TakeErrors(), "");
    }
}

TEST(Reading, WhateverFailsIsLoggedOnceAndGivesTheStateBack) {
    const std::string skip = R"("EventHandlerNodeData")";
    // Where AddOne stands behind the failing node, a value still at 5 proves that the read went no
    // further. The node linked to itself contains no wait, so only the limit on the number of
    // nodes ends it.
    const struct {
        std::string graph, subGraph, error;
    } cases[] = {
        {R"("_nodes": [])", Chain({}), "The graph has not been initialized, it means"},
        {R"("_useAsset": true)", Chain({}), "no InteractionContainer"},
        {Chain({SubGraph, AddOne}), R"("_nodes": [])", "Start Node is null"},
        {Chain({R"("SampleNodeData")", AddOne}), Chain({}), "The node '1' cannot run"},
        {Chain({}, R"(,["0", "lost"])"), Chain({}), "no node 'lost'"},
        {Chain({R"("SceneNodeData")", AddOne}), Chain({}), "No scene referenced in the scene node"},
        {Chain({R"("SetActiveNodeData")", AddOne}), Chain({}), "SceneObject is unset"},
        {Chain({Operate("3", "0"), AddOne}), Chain({}), "not a finite number"},
        {Chain({Operate("0", "1.2.3"), AddOne}), Chain({}), "'1.2.3' is not a number"},
        {Chain({Operate("5", "1"), AddOne}), Chain({}), "no Operator 5"},
        {Chain({skip}, R"(,["1", "1"])"), Chain({}), "a million nodes"},
        {Chain({SubGraph, AddOne}), Chain({SubGraph, SubGraph}), "includes itself without end"},
        {Chain({SubGraph, AddOne}), Chain({R"("GraphReaderNodeData", "Graph": "other.json")"}),
         "start one another without end"},
    };
    for (const auto& [graph, subGraph, error] : cases) {
        Reader reader(graph, subGraph);
        const std::string errors = reader.stage.TakeErrors();
        EXPECT_THAT(errors, HasSubstr(error));
        // One line break means one log entry, also when the failure lies in sub.json and the outer
        // graph has to give up with it.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_EQ(reader.Variable(), "5") << error;
        EXPECT_TRUE(reader.IsFree()) << error;
        EXPECT_EQ(Probe::Take(), "done") << error;
    }
}

TEST(Reading, AWaitHoldsTheStateUntilItEndsOrIsStoppedOrItsReaderGoes) {
    const std::string viaAsset = R"("_useAsset": true, "_graphAsset": "sub.json")";
    // Three ways to the same two waits of 1 s and one AddOne: the component's own nodes, sub.json
    // used in their place, and sub.json started by a node.
    for (const std::string& graph : {Chain({Wait, Wait, AddOne}), viaAsset, Chain({SubGraph})}) {
        // Stopping or destroying the outer reader does not stop a sub graph that a node has
        // started, so its AddOne still runs and the value reaches 6.
        const bool leavesSubGraphRunning = graph == Chain({SubGraph});
        for (const std::string ending : {"runs out", "stopped", "destroyed"}) {
            Reader reader(graph, Chain({Wait, Wait, AddOne}));
            // At 1.5 s the second wait is half over. Had the next Read been accepted, the waits
            // would last until 3.5 s and the state would still be held at the check after about
            // 2.5 s.
            reader.stage.Seconds(1.5f);
            reader.Read(); // refused
            EXPECT_FALSE(reader.IsFree());
            if (ending == "stopped")
                reader.stage.Get<InteractionComponent>().StopRead();
            if (ending == "destroyed")
                Engine::Destroy(reader.stage.Object("G"));
            reader.stage.Frames();
            EXPECT_EQ(reader.IsFree(), ending != "runs out");
            reader.stage.Seconds(1);
            EXPECT_TRUE(reader.IsFree());
            EXPECT_EQ(reader.Variable(), ending == "runs out" || leavesSubGraphRunning ? "6" : "5") << ending;
            // G carries both the InteractionComponent and the Probe, so no "done" is noted once it
            // is destroyed.
            EXPECT_EQ(Probe::Take(), ending == "destroyed" ? "" : "done") << ending;
            reader.stage.Run("expect Rarodo._activeSempais []");
        }
    }
}

TEST(Reading, LeavingTheSceneInMidCutSceneRunsNoFurtherNode) {
    Reader reader(Chain({Wait, AddOne}));
    reader.stage.File("scenes/Next.json", R"({"objects": []})");
    reader.stage.Run("call SceneManager.Load \"Next\"\nuntil SceneManager.IsLoading false");
    EXPECT_TRUE(reader.IsFree());
    // AddOne follows the wait that was under way, so 5 shows that ending the wait by leaving did
    // not count as finishing it.
    EXPECT_EQ(reader.Variable(), "5");
    EXPECT_EQ(reader.stage.TakeErrors(), "");
}

TEST(Reading, RestartingLetsGoOfTheOldWait) {
    // With _shouldChangeState off, the second Read is accepted instead of refused. It comes at 0.6
    // s, so at 1.2 s the old wait would be over while the new one, due at 1.6 s, is not. A final 6
    // rather than 7 shows that AddOne ran once.
    Reader reader(R"("_shouldChangeState": false, )" + Chain({Wait, AddOne}));
    reader.stage.Seconds(0.6f);
    reader.Read();
    reader.stage.Seconds(0.6f);
    EXPECT_EQ(reader.Variable(), "5");
    reader.stage.Seconds(2);
    EXPECT_EQ(reader.Variable(), "6");
    EXPECT_EQ(Probe::Take(), "done");
}

TEST(Reading, ASubGraphReadAnewStillLetsTheReadThatWaitsOnItGoOn) {
    Reader reader(Chain({SubGraph, AddOne}), Chain({Wait, AddOne}));
    reader.stage.Seconds(0.5f);
    // Restarts sub.json beneath the outer read, which moves the end of its wait from 1 s to 1.5 s.
    // The 7 is one AddOne in sub.json and one in the outer graph; 8 would mean the old wait had
    // run on as well, and 6 that the outer graph was left waiting.
    reader.stage.Asset<InteractionContainer>("sub.json").ReadGraph();
    reader.stage.Seconds(1.5f);
    EXPECT_EQ(reader.Variable(), "7");
    EXPECT_TRUE(reader.IsFree());
    EXPECT_EQ(Probe::Take(), "done");
    EXPECT_EQ(reader.stage.TakeErrors(), "");
}

TEST(Reading, DebugAndNamedEventNodesReachOut) {
    Reader reader(Chain({R"("DebugNodeData", "Message": "hi", "Level": "Warning", "Color": "#ff8000")",
                         R"("EventHandlerNodeData", "Handler": "#g", "EventName": "ring")"}));
    EXPECT_THAT(reader.stage.TakeWarnings(), HasSubstr("<b>Graph</b>' G': <color=#FF8000>hi</color>\n"));
    EXPECT_EQ(Probe::Take(), "ring done");
}

TEST(Reading, EachChainOfASetUpWaitsOnItsOwn) {
    Testing::Stage stage(Testing::Stage::Game);
    stage.File("data/v.json", R"({"type": "ScriptableFloat", "_initialValue": 5})");
    // The types fill nodes a to d in order, and a to b and c to d are separate chains. The second
    // runs through at once, 5 + 1 + 1 = 7, while a waits; b then multiplies 7 by 10. If c queued
    // behind a, the first check would still find 5.
    ASSERT_TRUE(stage.Start(fmt::format(R"([{{"components": [{{"type": "TimelineDirector"}}, {{"type": "Rarodo"}}]}},
      {{"components": [{{"type": "SceneSetup", "_nodeLinks": [["a", "b"], ["c", "d"]], "_nodes": [{{"Guid": "a", "type": {}}},
        {{"Guid": "b", "type": {}}}, {{"Guid": "c", "type": {}}}, {{"Guid": "d", "type": {}}}]}}]}}])",
                                        Wait, Operate("2", "10"), AddOne, AddOne)));
    stage.Run("expect ScriptableFloat.Value 7\nseconds 2\nexpect ScriptableFloat.Value 70");
}

} // namespace
