/*
 * Plays the wisp game on its bundled templates, from single pipes and wisps up to the whole
 * cellar. WaveGame builds a small scene whose WaveManager events write to a Probe, so the order of
 * waves and phases can be compared as one string; NotedPart adds its own entries and exits to it.
 * Tests either spawn wisps into pipes by hand or let a spawner phase do it, and then step time
 * forward. KingTurn repeats a change of screen shape in each state of the king, and Cellar plays
 * the real scene by taps.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/minigames/wisps/PopulationGenerator.h"
#include "game/minigames/wisps/SwingVisuals.h"
#include "game/minigames/wisps/WASManager.h"
#include "game/minigames/wisps/WavePart.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <functional>

#include <gmock/gmock.h>

using namespace Quorvel;
using Engine::Ref;
using testing::HasSubstr;
using Testing::Probe;
using Testing::Stage;

namespace {

/// A phase that notes its entries and exits, and ends when told.
struct NotedPart final : WavePart {
    // A Probe must exist when a phase is entered, while Exit copes without one.
    void Enter(WaveManager&) override { Engine::FindFirst<Probe>()->Note("+" + Name()); }
    void Exit() override {
        if (auto* probe = Engine::FindFirst<Probe>())
            probe->Note("-" + Name());
    }
    using WavePart::End;
};

/// A zone of two pipes, the king and his pipe, and a hammer. The figures are the story's.
class WaveGame : public testing::Test {
protected:
    // The added types and parts.json have to be in place before Start, because the waves refer to
    // the parts by id. Both groups hold the same a and b and differ only in their rule for ending.
    WaveGame() {
        stage.Add<Probe>().Add<NotedPart>().File("parts.json", R"([
          {"type": "NotedPart", "id": "a"}, {"type": "NotedPart", "id": "b"},
          {"type": "WavePartGroup", "id": "all", "_endsOnFinish": "All", "_waveParts": ["#a", "#b"]},
          {"type": "WavePartGroup", "id": "any", "_endsOnFinish": "Any", "_waveParts": ["#a", "#b"]}])");
    }

    // Throne stands at (-4, 0) and has (-2, 3) as its place in the upright layout. A swing takes
    // 0.3 s until the hit and 0.5 s to recover, 0.8 s together, which the waits in the hammer
    // tests are measured against.
    void Start(const std::string& waves = "[]") {
        ASSERT_TRUE(stage.Start(R"([
          {"name": "Camera", "components": [{"type": "Camera"}, {"type": "ColliderRaycaster"}]},
          {"template": "templates/wisps/TwinPipes.json", "name": "Zone", "id": "zone", "position": [4, 0]},
          {"template": "templates/wisps/KingPipe.json", "name": "Throne", "id": "throne", "position": [-4, 0],
           "components": [{"type": "UprightPlacement", "position": [-2, 3]}]},
          {"template": "templates/wisps/King.json", "id": "king"},
          {"name": "Game", "id": "game", "components": [{"type": "Probe"},
            {"type": "WASManager", "King": "#king", "HitZones": ["#zone"], "KingPipes": ["#throne"]},
            {"type": "PlayerHit", "hitDelay": 0.3, "hitRecovery": 0.5},
            {"type": "WaveManager", "_waves": )" +
                                waves + R"(,
             "_onWaveBegan": [{"target": "#game", "call": "Probe.Note", "with": "wave"}],
             "_onWaveEnded": [{"target": "#game", "call": "Probe.Note", "with": "/wave"}],
             "_onPhaseBegan": [{"target": "#game", "call": "Probe.Note", "with": "phase"}],
             "_onPhaseEnded": [{"target": "#game", "call": "Probe.Note", "with": "/phase"}],
             "_onGameEnded": [{"target": "#game", "call": "Probe.Note", "with": "over"}]}]}])"))
            << stage.TakeErrors();
        stage.Frames();
    }

    // The argument is a list of JSON fields without braces, placed behind the name "Odd" that the
    // log checks look for.
    static std::string SpawnerOf(const std::string& generator) {
        return R"([{"Phases": [{"type": "SpawnerWavePart", "_population": "minigames/waves.json#population",
          "_spawnType": "minigames/waves.json#anywhere",
          "_populationParameters": {"type": "PopulationGenerator", "name": "Odd", )" +
               generator + "}}]}]";
    }

    Wisp& Make(const std::string& kind) {
        return *Engine::Spawn(stage.Asset<Engine::SceneObject>("templates/wisps/" + kind + "Wisp.json")).Find<Wisp>();
    }
    Pipe& PipeAt(int index) { return *stage.Get<HitZone>().Pipes()[index]; }
    // Ends the part from outside, whether or not it is the current phase; tests use this to send
    // an end too many.
    void End(const std::string& part) { stage.Asset<NotedPart>("parts.json#" + part).End(); }

    /// The seconds until it has hidden.
    float WaitOut(const Wisp& wisp) {
        // Counts frames at 60 a second and gives up at 2000, about 33 s, so a wisp that stays out
        // shows up as a wrong time instead of a hang. A wisp that is already hidden gives 0.
        int frames = 0;
        for (; wisp.Owner().IsActive() && frames < 2000; ++frames)
            stage.Frames();
        return static_cast<float>(frames) / 60;
    }

    static std::string Look(const Wisp& wisp) {
        const auto& skeleton = *wisp.Owner().Find<Engine::SkeletonAnimation>();
        return skeleton.Skin() + " " + skeleton.AnimationName();
    }

    // A test that expects an error has to take it itself, otherwise it fails here.
    void TearDown() override { EXPECT_EQ(stage.TakeErrors(), ""); }

    Stage stage{Stage::Bundled};
};

TEST_F(WaveGame, WavesAndPhasesRunInOrder) {
    // The wave without phases begins and ends at once. A part is entered before the phase is
    // announced, and the phase's end is announced before the part is left.
    Start(R"([{"Phases": []}, {"Phases": ["parts.json#a", "parts.json#b"]}])");
    EXPECT_EQ(Probe::Take(), "wave /wave wave +a phase");
    End("a");
    // The part is no longer current, so this second end must not end b's phase too.
    End("a");
    EXPECT_EQ(Probe::Take(), "/phase -a +b phase");
    End("b");
    EXPECT_EQ(Probe::Take(), "/phase -b /wave over");
}

TEST_F(WaveGame, AGroupEndsByItsRuleEvenWhenUsedTwiceInARow) {
    Start(R"([{"Phases": ["parts.json#all", "parts.json#all", "parts.json#any", "parts.json#any"]}])");
    for (const auto& [part, phase] :
         {std::pair{"a", "1"}, {"a", "1"}, {"b", "2"}, {"b", "2"}, {"a", "3"}, {"b", "4"}}) {
        End(part);
        EXPECT_EQ(stage.Print("WaveManager._currentPhase"), phase);
    }
    End("b");
    EXPECT_THAT(Probe::Take(), testing::EndsWith("/phase -a -b /wave over"));
}

TEST_F(WaveGame, AGroupThatHoldsItselfIsRefused) {
    // The groups hold one another, so entering either would go round forever if the loop were not
    // detected.
    stage.File("loop.json", R"([{"type": "WavePartGroup", "id": "outer", "_waveParts": ["#inner"]},
                                {"type": "WavePartGroup", "id": "inner", "_waveParts": ["#outer"]}])");
    stage.Start(
        R"([{"name": "Game", "components": [{"type": "WaveManager", "_waves": [{"Phases": ["loop.json#outer"]}]}]}])");
    stage.Frames(2);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("leads back to the group"));
}

TEST_F(WaveGame, PopulationsFollowTheRarities) {
    stage.File("many.json", R"({"type": "PopulationGenerator", "_populationCount": 3000, "_availbleItems": [
      {"WispType": "templates/wisps/SimpleWisp.json"}, {"WispType": "templates/wisps/HeavyWisp.json", "Rarity": 0.5},
      {"WispType": "templates/wisps/NinjaWisp.json", "Rarity": 1}]})");
    Start();
    const Wisps drawn = stage.Asset<PopulationGenerator>("many.json").GeneratePopulation();
    const auto count = [&](const std::string& kind) {
        // The drawn entries are compared with the template wisps themselves, as the population
        // refers to those and not to spawned copies.
        return std::ranges::count(drawn, Ref(stage.Asset<Wisp>("templates/wisps/" + kind + "Wisp.json")));
    };
    // The chances behave as 1 minus the rarity, with a missing rarity as 0: 1 to 0.5 to 0. Simple
    // wisps thus make up two thirds of 3000, or 2000. One standard deviation is about 26, so the
    // margin of 100 is wide.
    EXPECT_NEAR(count("Simple"), 2000, 100);
    // Rarity 1 means no chance at all, so these two kinds account for the entire draw.
    EXPECT_EQ(count("Simple") + count("Heavy"), 3000);
}

TEST_F(WaveGame, AnInvalidGeneratorIsNamed) {
    // A count without any items to draw from makes the generator invalid.
    Start(SpawnerOf(R"("_populationCount": 2)"));
    stage.Seconds(2);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("The generator 'Odd' is invalid"));
    // The phase is not announced as begun, and the wave neither ends nor moves on.
    EXPECT_EQ(Probe::Take(), "wave");
}

TEST_F(WaveGame, EntriesWithoutAWispAreSkipped) {
    Start(SpawnerOf(R"("_populationCount": 2, "_availbleItems": [{"Rarity": 0}])"));
    EXPECT_THAT(stage.TakeWarnings(), HasSubstr("'Odd' drew no wisp"));
    // With nothing to spawn the phase is over as soon as it has begun, and the game still reaches
    // its end.
    EXPECT_EQ(Probe::Take(), "wave phase /phase /wave over");
}

TEST_F(WaveGame, AWispWhoseDeathCannotBeShownStillDiesAndFreesItsPipe) {
    // Stored active, so that its animator hears of its death before the phase and the pipe do.
    stage.File("templates/wisps/MuteWisp.json", R"({"template": "templates/wisps/Figure.json", "id": "self",
      "active": true,
      "components": [{"type": "SimpleWisp", "_parameters": {"type": "WispParmeters", "_health": 1,
                                                            "_visibilityDuration": 4}},
                     {"type": "SimpleWispAnimator", "_wisp": "#self", "_skeletonAnimation": "#self",
                      "_onActivation": "appear", "_onDeactivation": "hide", "_onKill": "vanish"}]})");
    Start(SpawnerOf(R"("_populationCount": 1, "_availbleItems": [{"WispType": "templates/wisps/MuteWisp.json"}])"));
    // The single wisp closes one of the two pipes, so the states differ once it has been spawned.
    // The limit of 600 frames, 10 s, keeps a missing spawn from hanging the test.
    for (int frames = 0; PipeAt(0).State() == PipeAt(1).State() && frames < 600; ++frames)
        stage.Frames();
    Pipe& pipe = PipeAt(0).State() == SpawnerState::Closed ? PipeAt(0) : PipeAt(1);
    ASSERT_EQ(pipe.State(), SpawnerState::Closed);
    stage.Seconds(1); // done appearing
    // The half second covers the 0.3 s between the tap and the hit.
    stage.Run("tap Zone\nseconds 0.5");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("Wisp: the skeleton \"wisp\" has no animation \"vanish\""));
    // The missing animation cannot report that it has finished, so the pipe and the phase must be
    // released without it.
    EXPECT_EQ(pipe.State(), SpawnerState::Opened);
    EXPECT_EQ(stage.Print("WaveManager._phase"), "null");
    EXPECT_EQ(Probe::Take(), "wave phase /phase /wave over");
}

TEST_F(WaveGame, AZoneFillsItsPipesAndOneTapPopsThemAll) {
    Start(SpawnerOf(R"("_populationCount": 5, "_availbleItems": [{"WispType": "templates/wisps/SimpleWisp.json"}])"));
    // Refers to the list in the asset itself, so the later size check sees the deaths.
    const Wisps& living = stage.Asset<WispList>("minigames/waves.json#population").Value();
    // The zone reads "Closed" once both pipes are taken. Pausing the waves then keeps the spawner
    // from refilling them, which leaves 5 - 2 = 3 living after the tap.
    stage.Run(R"(until HitZone.State "Closed"
                 seconds 1
                 call WaveManager.Pause)");
    EXPECT_EQ(std::ranges::count_if(living, [](const auto& wisp) { return wisp->Owner().IsActive(); }), 2);
    stage.Run(R"(tap Zone
                 seconds 5
                 expect HitZone.State "Opened")");
    EXPECT_EQ(living.size(), 3u);
    EXPECT_FALSE(Drive::FindActiveObject("Wisp"));
}

TEST_F(WaveGame, AZoneIsClosedOnlyWhileAllItsPipesAreEvenOneSpawnedIntoTwice) {
    Start();
    const HitZone& zone = stage.Get<HitZone>();
    PipeAt(0).Spawn(Make("Simple"));
    // The second spawn into the same pipe must not count as a second closed pipe; a mere count of
    // spawns would close the zone here.
    PipeAt(0).Spawn(Make("Simple"));
    EXPECT_EQ(zone.State(), SpawnerState::Opened);
    Wisp& last = Make("Simple");
    PipeAt(1).Spawn(last);
    EXPECT_EQ(zone.State(), SpawnerState::Closed);
    WaitOut(last);
    EXPECT_EQ(zone.State(), SpawnerState::Opened);
}

TEST_F(WaveGame, AHeavyWispLosesItsPotAndComesBackWhole) {
    Start();
    Wisp& wisp = Make("Heavy");
    PipeAt(0).Spawn(wisp);
    // The first of two hits costs the pot: health goes from 2 to 1 and the skin changes once the
    // hit animation is over.
    PipeAt(0).Bonk();
    EXPECT_EQ(Look(wisp), "heavy hit");
    stage.Seconds(1);
    EXPECT_THAT(Look(wisp), testing::StartsWith("bareheaded"));

    wisp.Deactivate();
    PipeAt(0).Bonk(); // too late
    EXPECT_EQ(wisp.Health(), 1);
    WaitOut(wisp);
    PipeAt(1).Spawn(wisp);
    // Spawning restores health and skin, so a wisp can be reused after a visit in which it was
    // hurt.
    EXPECT_EQ(wisp.Health(), 2);
    EXPECT_EQ(Look(wisp), "heavy appear");
}

TEST_F(WaveGame, ANinjaTiresAfterItsThreshold) {
    Start();
    Wisp& wisp = Make("Ninja");
    // The same wisp makes all five visits, because its tiredness carries over from one to the
    // next. Each time 0.9 s comes on top of the visible part, so a short visit takes about 2.4 s
    // and a long one 6.9 s.
    for (const float visible : {1.5f, 1.5f, 6.f, 1.5f, 6.f}) {
        PipeAt(0).Spawn(wisp);
        EXPECT_NEAR(WaitOut(wisp), visible + 0.9f, 0.1f);
    }
}

TEST_F(WaveGame, TheKingIsHitOnlyInPanicAndOnlyThreeTimes) {
    Start();
    WispKing& king = stage.Get<WispKing>();
    Pipe& throne = stage.Get<Pipe>("Throne");
    Wisps& living = stage.Asset<WispList>("minigames/waves.json#population").Value();
    // As long as one wisp is living, CheckPanic has no effect and a hit on the king does not
    // count.
    living.emplace_back(Make("Simple"));
    throne.Spawn(king);
    king.CheckPanic();
    king.Bonk();
    EXPECT_EQ(king.Health(), 3);
    WaitOut(king);

    living.clear();
    king.CheckPanic();
    throne.Spawn(king);
    EXPECT_FALSE(king.ShouldPanic()) << "not before he has appeared";
    // A panic visit that nobody interrupts lasts 0.7 + 4 + 0.6 = 5.3 s.
    EXPECT_NEAR(WaitOut(king), 0.7f + 4 + 0.6f, 0.1f);
    throne.Spawn(king); // still in panic
    king.Bonk();
    // He can lose one health per visit, so the second of two quick hits is ignored and 3 becomes
    // 2.
    king.Bonk();
    EXPECT_EQ(king.Health(), 2);
    stage.Seconds(1.1f);
    EXPECT_EQ(Look(king), "proud hide");

    int deaths = 0;
    king.OnDies.Add(nullptr, [&] { ++deaths; });
    // His skin follows the health he has left: ruffled with 2, tousled with 1. Both rounds hit
    // twice, yet take one health each, so he dies in the second and OnDies is raised once.
    for (const char* look : {"ruffled appear-ruffled", "tousled appear-ruffled"}) {
        WaitOut(king);
        throne.Spawn(king);
        EXPECT_EQ(Look(king), look);
        king.CheckPanic();
        king.Bonk();
        king.Bonk();
    }
    EXPECT_EQ(deaths, 1);
}

// Both shapes are width and height as the stage's size command takes them.
struct Turn {
    const char* from;
    const char* to;
    Engine::Vec2 throne; // where the new layout puts his pipe

    // Lets GoogleTest name the parameter in readable form when a case fails.
    friend void PrintTo(const Turn& turn, std::ostream* out) { *out << turn.from << " to " << turn.to; }
};

class KingTurn : public WaveGame, public testing::WithParamInterface<Turn> {};

TEST_P(KingTurn, TakesHimAtOnceToHisPipeInTheNewLayoutWhateverHeIsDoing) {
    Start();
    WispKing& king = stage.Get<WispKing>();
    Pipe& throne = stage.Get<Pipe>("Throne");
    // No waves run in this scene, so no wisps are living and CheckPanic takes effect once he is
    // out.
    const auto panic = [&] {
        throne.Spawn(king);
        king.CheckPanic();
        stage.Seconds(1);
    };
    // The order matters, because his health runs down across the states: the tap in "panicking"
    // takes 3 to 2, the hit in "stunned" 2 to 1 and the one in "dying" 1 to 0.
    const std::pair<const char*, std::function<void()>> states[] = {{"flying in", [&] { throne.Spawn(king); }},
                                                                    {"resting",
                                                                     [&] {
                                                                         throne.Spawn(king);
                                                                         stage.Seconds(1.5f);
                                                                     }},
                                                                    {"hiding",
                                                                     [&] {
                                                                         throne.Spawn(king);
                                                                         stage.Seconds(1.5f);
                                                                         king.Deactivate();
                                                                     }},
                                                                    {"panicking", panic},
                                                                    {"stunned",
                                                                     [&] {
                                                                         panic();
                                                                         king.Bonk();
                                                                     }},
                                                                    {"dying", [&] {
                                                                         panic();
                                                                         king.Bonk();
                                                                         ASSERT_EQ(king.Health(), 0);
                                                                     }}};
    for (const auto& [state, reach] : states) {
        // Each state is reached from hiding, so the previous visit has to run out first, and the
        // old shape is set again before he is spawned.
        WaitOut(king);
        stage.Run(fmt::format("size {}\nframes 1", GetParam().from));
        reach();
        // One frame after the change he must be at the new place, without flying there.
        stage.Run(fmt::format("size {}\nframes 1", GetParam().to));
        const Engine::Vec3 at = king.GetTransform().Position();
        EXPECT_TRUE(Engine::Vec2(throne.GetTransform().Position()) == GetParam().throne &&
                    Engine::Vec2(at) == GetParam().throne)
            << state << " at " << at.x << ", " << at.y;
        // The state is a plain char pointer, so it is compared as a string_view; == on the
        // pointers would compare addresses. The tap shows that the place where he can be hit has
        // moved along with the picture.
        if (std::string_view(state) == "panicking") {
            const float health = king.Health();
            stage.Run("seconds 0.2\ntap King\nseconds 0.5");
            EXPECT_EQ(king.Health(), health - 1) << "a tap on him hits him";
        }
    }
}

// The square screen belongs with the wide layout, where the throne is at (-4, 0).
INSTANTIATE_TEST_SUITE_P(Shapes, KingTurn,
                         testing::Values(Turn{"1280 720", "720 1280", {-2, 3}}, Turn{"720 1280", "1280 720", {-4, 0}},
                                         Turn{"1280 720", "600 1400", {-2, 3}},
                                         Turn{"720 1280", "1000 1000", {-4, 0}}));

TEST_F(WaveGame, AKingWithTooMuchHealthIsLoggedButFightsOnAndPanicsOnce) {
    // Health 4 is one more than the 3 he normally has, and no skin exists for it.
    stage.File("giant.json", R"({"type": "WispParmeters", "_health": 4, "_visibilityDuration": 8})");
    Start();
    WispKing& king = stage.Get<WispKing>();
    stage.Run(R"(call King:Wisp._parameters "giant.json")");
    int panics = 0;
    king.OnPanic.Add(nullptr, [&] { ++panics; });
    king.CheckPanic();
    // He is already in panic, so this repeat must not raise OnPanic again.
    king.CheckPanic();
    stage.Get<Pipe>("Throne").Spawn(king);
    stage.Seconds(1);
    EXPECT_EQ(panics, 1);
    king.Bonk();
    // The hit cuts his visit short; unhurt, he would stay far longer than 3 s with a visibility of
    // 8.
    EXPECT_LT(WaitOut(king), 3);
    EXPECT_EQ(king.Health(), 3);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("no skin \"ERROR\""));
}

TEST_F(WaveGame, TheKingStaysHiddenForTheSpawnDelay) {
    Start(R"([{"Phases": ["minigames/waves.json#king"]}])");
    // Starts the clock at the moment he hides. The two checks at 0.9 s and 1.1 s then enclose the
    // delay before he returns.
    WaitOut(stage.Get<WispKing>());
    stage.Run(R"(seconds 0.9
                 expect King:SceneObject.active false
                 seconds 0.2
                 expect King:SceneObject.active true)");
}

TEST_F(WaveGame, OneSwingAtATimeAndItAlwaysRecovers) {
    Start();
    const Ref<Wisp> wisp = Make("Heavy");
    PipeAt(0).Spawn(*wisp);
    // The first tap hits no zone and starts no swing. The one at 0.55 s falls into the 0.8 s of
    // the swing before it and is ignored; had it counted, health would be 0 at 1.05 s instead of
    // 1.
    stage.Run(R"(tap 640 20
                 expect PlayerHit._canBonk true
                 tap Zone
                 seconds 0.55
                 tap Zone
                 seconds 0.5
                 expect HeavyWisp.Health 1
                 tap Zone
                 expect PlayerHit._canBonk false)");
    // The zone goes before the 0.3 s until the hit have passed. The swing must then land on
    // nothing and still recover within 0.8 s.
    Engine::Destroy(stage.Object("Zone"));
    stage.Run(R"(seconds 0.9
                 expect HeavyWisp.Health 1
                 expect PlayerHit._canBonk true)");
}

TEST_F(WaveGame, TheHammerRecoversWhenAPipeOfItsZoneIsGoneMidSwing) {
    Start();
    PipeAt(1).Spawn(Make("Heavy"));
    stage.Run("tap Zone");
    // The zone itself remains, so the hit is carried out and runs into the missing pipe. The error
    // is logged, but the hammer must not stay locked.
    Engine::Destroy(PipeAt(0).Owner());
    stage.Run(R"(seconds 0.9
                 expect PlayerHit._canBonk true)");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("Pipe is unset or its object was destroyed"));
}

TEST_F(WaveGame, TheChildTurnsBeyondTheDeadZone) {
    stage.Start(R"([{"name": "Child", "scale": [-2, 2], "components": [{"type": "CharlieVisual"}]},
                    {"name": "Mark", "id": "mark"}])");
    // Each step starts from the facing the last one left. The child keeps it at 0.7 and at -0.8,
    // and turns at 0.8 and at -0.9. A positive scale faces right, a negative one left.
    for (const auto& [x, scale] : {std::pair{0.7f, -2}, {0.8f, 2}, {-0.8f, 2}, {-0.9f, -2}}) {
        stage.Object("Mark").GetTransform().SetPosition({x, 0, 0});
        stage.Get<CharlieVisual>().Turn(stage.Object("Mark").GetTransform());
        EXPECT_EQ(stage.Object("Child").GetTransform().LocalScale().x, scale) << x;
    }
}

/// Plays the bundled cellar as a slow child would: a look round every second and a half, and one tap.
class Cellar : public testing::TestWithParam<int> {
protected:
    void PlayUntil(const std::string& member, const std::string& value) {
        for (int look = 0; stage.Print(member) != value; ++look) {
            // 400 looks of 1.5 s are 600 s of play. The assertion leaves only this helper, so the
            // calling test goes on to its own checks.
            ASSERT_LT(look, 400) << "stuck";
            // A wisp is preferred to the king, and Child is tapped when neither is out.
            const char* seen = Drive::FindActiveObject("Wisp")   ? "Wisp"
                               : Drive::FindActiveObject("King") ? "King"
                                                                 : "Child";
            stage.Run(fmt::format("tap {}\nseconds 1.5", seen));
        }
    }

    void ComeBack() {
        // Goes to another scene and back. The population is a shared asset that would outlive the
        // scene, so it has to be empty before the cellar is loaded again.
        stage.Run(R"(call SceneManager.Load "scenes/Workshop.json"
                     until SceneManager.IsLoading false
                     expect minigames/waves.json#population:WispList.Value []
                     call SceneManager.Load "scenes/Wisps.json"
                     until SceneManager.IsLoading false)");
    }

    void TearDown() override { EXPECT_EQ(stage.TakeErrors(), ""); }

    Stage stage{Stage::Bundled};
};

TEST_P(Cellar, IsWonByTapsAlone) {
    stage.Restart(GetParam());
    ASSERT_TRUE(stage.StartIn("scenes/Wisps.json"));
    // Odd seeds play by touch on a 1024 × 768 screen, even ones with the mouse.
    stage.Run(GetParam() % 2 ? "pointer touch\nsize 1024 768" : "pointer mouse");
    PlayUntil("SceneManager.ActiveScene", R"("scenes/Ending.json")");
    stage.Run(R"(expect data/story.json:EncounterContainer.Heads ["WispsGone"])");
}

// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, Cellar, testing::Range(1, 7));

TEST_F(Cellar, LeftAtAnyStageItResumesFromThatWave) {
    ASSERT_TRUE(stage.StartIn("scenes/Wisps.json"));
    // Progress is kept by whole waves: leaving in phase 3 of wave 1 leads back to wave 1, and
    // leaving with the king at 2 or 0 health leads back to wave 4. The cases build on one another
    // in a single playthrough, so their order cannot be changed.
    for (const auto& [member, value, wave] : {std::tuple{"WaveManager._currentPhase", "3", "1"},
                                              {"WaveManager._currentWave", "2", "2"},
                                              {"WaveManager._currentWave", "3", "3"},
                                              {"WispKing.Health", "2", "4"},
                                              {"WispKing.Health", "0", "4"}}) {
        PlayUntil(member, value);
        ComeBack();
        EXPECT_EQ(stage.Print("WaveManager._currentWave"), wave) << member;
    }
    // After the last return, taps on Child alone must lead to the ending.
    stage.Run(R"(tap Child until SceneManager.ActiveScene "scenes/Ending.json"
                 expect data/stickers.json#album:StickerCollection.ObtainedCount 4)");
}

} // namespace
