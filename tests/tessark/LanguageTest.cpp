/*
 * Sets the system's language code, starts the language anew and looks texts up by id, first for
 * the choice of language and then for gaps in any of them.
 */
#include "tessark/Language.h"

#include <gmock/gmock.h>

#include <set>

#include "support/BareStage.h"
#include "tessark/Texts.h"

namespace {

using namespace tessark;

struct LanguageTest : testing::Test, BareStage {
    void speak(const std::string& code) {
        system.languageCode = code;
        Language::init();
    }
};

// Codes are matched whole: pt-BR is known, but de-AT is not cut to de and gets English.
TEST_F(LanguageTest, FollowsTheSystemAndFallsBackOnEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Play"},  {"de", "Spielen"},  {"fr", "Jouer"}, {"it", "Gioca"},   {"es", "Jugar"}, {"pt", "Jogar"},
        {"br", "Jogar"}, {"pt-BR", "Jogar"}, {"ja", "Play"},  {"de-AT", "Play"}, {"", "Play"},
    };
    for (const auto& [code, play] : cases) {
        speak(code);
        EXPECT_EQ(Language::getText("PlayButton"), play) << code;
    }
    EXPECT_EQ(Language::getText("Level7"), "Living Quarters");
    EXPECT_EQ(Language::getText("Level16"), "");
}

TEST_F(LanguageTest, HasEveryTextInEveryLanguage) {
    constexpr std::string_view OPENING = "<lang id=\"";
    std::set<std::string> ids;
    // The ids come from the raw texts, and the set keeps one of each however many languages repeat
    // it.
    for (std::string_view rest = Texts::texts; rest.find(OPENING) != rest.npos;) {
        rest.remove_prefix(rest.find(OPENING) + OPENING.size());
        ids.emplace(rest.substr(0, rest.find('"')));
    }
    EXPECT_EQ(ids.size(), 64u);

    for (const std::string_view code : Language::supportedLanguages) {
        speak(std::string(code));
        // Otherwise an unknown code would fall back on English and pass.
        ASSERT_EQ(Language::language, code);
        for (const std::string& id : ids) {
            // The whole text must match, so an empty one, a line break or leftover markup fails.
            EXPECT_THAT(Language::getText(id), testing::MatchesRegex("[^\n&<]+")) << id << " in " << code;
        }
    }
}

}  // namespace
