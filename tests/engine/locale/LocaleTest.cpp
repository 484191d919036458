/*
 * Starts a game with two languages and follows the loading of their text tables, once to the end
 * and once into an error. Observers are heard through a string that grows with each notice.
 */
#include "engine/locale/Localized.h"
#include "engine/render/Material.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Must come before the start, which reads these files. The French table is passed as raw text so
// that a test can break it. The languages do not name their tables; the code is in the tables' own
// names.
void AddLanguages(Testing::Stage& stage, const std::string& french) {
    stage.File("game.json", R"({"languages": ["locales.json#en", "locales.json#fr"]})");
    stage.File("locales.json",
               R"([{"type": "Locale", "id": "en", "code": "en"}, {"type": "Locale", "id": "fr", "code": "fr"}])");
    stage.File("text/en.json", R"({"hello": "Hello", "paint": "paint.json"})").File("text/words.fr.json", french);
    stage.File("paint.json", R"({"type": "Material"})");
}

TEST(Locale, ObserversHearOfTheTablesOnceReadyAndOfEachChange) {
    Testing::Stage stage;
    AddLanguages(stage, R"({"hello": "Bonjour"})");
    stage.Start();
    auto& localization = Service<Localization>();
    Object owner;
    std::string heard;
    const LocalizedAsset<Material> paint{{"paint"}};
    // The sign tells whether the material was found, which is named in the English table alone:
    // "Hello+" but "Bonjour-".
    localization.Observe(&owner, [&] { heard += LocalizedString{"hello"}.Get() + (paint.Get() ? "+ " : "- "); });
    stage.Frames();
    EXPECT_FALSE(localization.IsDone());
    stage.Frames();
    localization.Select(localization.FindLocale("fr"));
    // Selecting the language already in use, or one that does not exist, is no change and brings
    // no notice.
    localization.Select(localization.FindLocale("fr"));
    localization.Select(localization.FindLocale("de"));
    EXPECT_EQ(heard, "Hello+ Bonjour- ");
}

TEST(Locale, ABrokenTableFailsTheInitialisation) {
    Testing::Stage stage;
    // English comes first and is intact, yet the number in the French table fails the whole
    // initialisation.
    AddLanguages(stage, R"({"hello": 3})");
    stage.Start();
    stage.Frames(3);
    EXPECT_EQ(Service<Localization>().GetStatus(), Localization::Status::Failed);
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("text/words.fr.json: hello: expected a text"));
}

} // namespace
