#pragma once

#include "game/screens/CurrentProfile.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace Testing {

/// The bundled menus, worked by taps.
class MenusTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }
    void TearDown() override { EXPECT_EQ(stage.TakeErrors(), ""); }

    /// A new run on the same disk, up to the title.
    void Launch();
    /// Each in turn, waiting for what it opens to come to rest.
    void Tap(std::initializer_list<std::string> objects);
    /// Until the cover has lifted on that scene.
    void Arrive(const std::string& scene);

    /// On the disk, with the album's first stickers, and left unselected. Its GUID is its name unless given.
    void AddProfile(const std::string& name, int stickers = 0,
                    const std::function<void(Quorvel::Profile&)>& change = {}, const std::string& guid = {});
    /// The album's first ones, for the loaded profile.
    void Obtain(int stickers);
    /// From the title or the home screen to the home screen of the profile with that name.
    void Enter(const std::string& name);

    std::string Screen() { return stage.Print("Menus:MenuNavigation._current"); }
    std::string Text(const std::string& object);
    bool IsShown(std::string_view object) { return stage.Object(object).IsActiveInHierarchy(); }
    std::string SaveFile(const std::string& guid) {
        return Quorvel::Saver().ProductPath() + "/" + guid + "/GameData.json";
    }

    Stage stage{Stage::Bundled};
};

} // namespace Testing
