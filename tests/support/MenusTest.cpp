/*
 * Works the real menus as a player would, by script taps and waits, and prepares saved profiles
 * for them directly through the saver. Launch comes first, since the other helpers need a running
 * scene.
 */
#include "support/MenusTest.h"

#include "engine/ui/Label.h"
#include "game/GameManager.h"

namespace Testing {

using Quorvel::Saver;

void MenusTest::Launch() {
    stage.Restart();
    ASSERT_TRUE(stage.StartIn("scenes/Menus.json"));
    stage.Frames(6);
}

void MenusTest::Tap(std::initializer_list<std::string> objects) {
    for (const std::string& object : objects) {
        stage.Run("tap \"" + object + "\"");
        stage.Seconds(0.3f);
    }
}

void MenusTest::Arrive(const std::string& scene) {
    // Waits for both conditions in turn, as being the active scene does not by itself mean that
    // loading is over.
    stage.Run("until SceneManager.ActiveScene \"scenes/" + scene + ".json\"\nuntil SceneManager.IsLoading false");
}

void MenusTest::AddProfile(const std::string& name, int stickers, const std::function<void(Quorvel::Profile&)>& change,
                           const std::string& guid) {
    // The reference is taken before LoadProfile and written to after it, so loading must leave
    // this object in place.
    Quorvel::Profile& profile = *Saver().SetProfile(guid.empty() ? name : guid);
    Quorvel::GameManager::Instance()->LoadProfile();
    profile.Avatar = {name, 0, 1};
    // Runs after the avatar is set, so a test can replace it, and before the save, so the change
    // reaches the disk.
    if (change)
        change(profile);
    Saver().SaveProfile();
    // Stickers go to the loaded profile, so this has to come before EmptyProfile unselects it.
    Obtain(stickers);
    Saver().EmptyProfile();
}

void MenusTest::Obtain(int stickers) {
    // Feedback is off while the stickers are given, so that none of it is left covering the menus.
    // Asking for more than the album holds throws from at().
    stage.Run("call FeedbackHandler.Disable");
    for (int i = 0; i < stickers; ++i)
        Quorvel::Collection().Obtain(Quorvel::Collection().Stickers().at(i));
    stage.Run("call FeedbackHandler.Enable");
}

void MenusTest::Enter(const std::string& name) {
    if (!IsShown("Profiles/View"))
        Tap({IsShown("Title/View") ? "Beat/Start" : "Players"});
    // The first slot with exactly this name wins. FAIL records the failure but returns just from
    // this helper.
    for (const std::string slot : {"Slot 1", "Slot 2", "Slot 3"})
        if (Text(slot + "/Name") == name)
            return Tap({slot});
    FAIL() << "no slot shows " << name;
}

std::string MenusTest::Text(const std::string& object) {
    return stage.Get<Engine::Label>(object).Text();
}

} // namespace Testing
