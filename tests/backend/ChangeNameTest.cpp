/*
 * Checks nicknames on two levels: the rules alone, then the change_name request that applies them.
 * Check gives a code for a name's length and characters, and Key folds spellings that look alike
 * into one string. The request tests show what builds on this: a name whose key another player
 * holds is refused with 104, and a refusal returns the player's present name.
 */
#include "BackendFixture.h"

#include "backend/NicknameRules.h"

namespace backend::testing {
namespace {

TEST(NicknameRulesTest, LengthIsCountedInUtf16UnitsAndMarkupIsRefused)
{
    struct Case {
        std::string name;
        int code;
    };
    // Both length limits are inclusive: 2 and 16 units pass, 1 and 17 do not. Hangul syllables
    // take three bytes but one unit each, so counting bytes would refuse the 16-syllable name. The
    // byte escapes cover a lead byte without its follower, an overlong form and an encoded
    // surrogate. The emoji is well-formed UTF-8 and is refused all the same.
    const Case cases[] = {
        {"ab", NicknameRules::OK},
        {"a", NicknameRules::LENGTH_REFUSED},
        {"", NicknameRules::LENGTH_REFUSED},
        {std::string(16, 'x'), NicknameRules::OK},
        {std::string(17, 'x'), NicknameRules::LENGTH_REFUSED},
        // Sixteen Hangul syllables: 48 bytes, 16 UTF-16 units.
        {"가나다라마바사아자차카타파하가나", NicknameRules::OK},
        {"가나다라마바사아자차카타파하가나다", NicknameRules::LENGTH_REFUSED},
        {"name with space", NicknameRules::OK},
        {"<b>x</b>", NicknameRules::CHARACTERS_REFUSED},
        {"<color=red>", NicknameRules::CHARACTERS_REFUSED},
        {"ab`", NicknameRules::CHARACTERS_REFUSED},
        {"a\\u0041", NicknameRules::CHARACTERS_REFUSED},
        {"a\"b", NicknameRules::CHARACTERS_REFUSED},
        {"tab\there", NicknameRules::CHARACTERS_REFUSED},
        {"line\nbreak", NicknameRules::CHARACTERS_REFUSED},
        {"emoji\xF0\x9F\x98\x80", NicknameRules::CHARACTERS_REFUSED},
        {"bad\xC3", NicknameRules::CHARACTERS_REFUSED},
        {"over\xC0\xAFlong", NicknameRules::CHARACTERS_REFUSED},
        {"sur\xED\xA0\x80rogate", NicknameRules::CHARACTERS_REFUSED},
        // Bidi overrides and isolates turn a name around on screen.
        {"ab\u202Ecd", NicknameRules::CHARACTERS_REFUSED},
        {"\u2067ab", NicknameRules::CHARACTERS_REFUSED},
        // Zero-width and invisible characters make two names look alike.
        {"He\u200Bro", NicknameRules::CHARACTERS_REFUSED},
        {"Hero\u200D", NicknameRules::CHARACTERS_REFUSED},
        {"\uFEFFHero", NicknameRules::CHARACTERS_REFUSED},
        {"Hero\u2060", NicknameRules::CHARACTERS_REFUSED},
        {"\u3164\u3164", NicknameRules::CHARACTERS_REFUSED},
        {"Hero\u00AD", NicknameRules::CHARACTERS_REFUSED},
        // Names of blanks only.
        {"   ", NicknameRules::CHARACTERS_REFUSED},
        {"\u3000\u3000", NicknameRules::CHARACTERS_REFUSED},
        {"\u00A0 \u2003", NicknameRules::CHARACTERS_REFUSED},
        // Blanks inside or around a name are fine, and so are other scripts.
        {" Hero ", NicknameRules::OK},
        {"\uFF28\uFF45\uFF52\uFF4F", NicknameRules::OK},
        {"Caf\u00E9", NicknameRules::OK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NicknameRules::Check(c.name), c.code) << c.name;
}

TEST(NicknameRulesTest, LookAlikeSpellingsShareOneKey)
{
    // Keys are compared only with each other, so the test does not fix what a key looks like.
    const std::string key = NicknameRules::Key("Hero");
    // Full-width letters, other case, surrounding blanks, a full-width space.
    for (const char* alike : {"\uFF28\uFF45\uFF52\uFF4F", "hERO", " Hero ", "\u3000Hero", "\uFF48ero"})
        EXPECT_EQ(NicknameRules::Key(alike), key) << alike;
    // Composed and decomposed accents are one name; different letters are not.
    EXPECT_EQ(NicknameRules::Key("Caf\u00E9"), NicknameRules::Key("Cafe\u0301"));
    // Folding has a limit: an accent still tells two names apart, and so does a zero in place of
    // the letter o.
    EXPECT_NE(NicknameRules::Key("Cafe"), NicknameRules::Key("Caf\u00E9"));
    EXPECT_NE(NicknameRules::Key("Hero"), NicknameRules::Key("Her0"));
}

class ChangeNameTest : public BackendFixture {
protected:
    // The nickname is taken as JSON, so a test can send a value that is not a string.
    json ChangeName(const std::string& uid, const json& nickname)
    {
        return Start({{"method", "change_name"}, {"uid", uid}, {"nickname", nickname}});
    }
};

TEST_F(ChangeNameTest, RefusalsEchoTheCurrentName)
{
    const std::string uid = Register();
    json reply = ChangeName(uid, "Hero");
    EXPECT_EQ(reply["method"], "change_name");
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["nickname"], "Hero");

    // One letter is too short and gives 103, markup gives 105. The number 42 also gives 105: it is
    // refused and not turned into the text 42.
    for (const auto& [name, code] : {std::pair<json, int>{"x", 103}, {"<i>bad</i>", 105}, {42, 105}}) {
        reply = ChangeName(uid, name);
        EXPECT_EQ(reply["result"], code) << name;
        EXPECT_EQ(reply["nickname"], "Hero") << name;
    }
}

TEST_F(ChangeNameTest, NamesAreUniqueIgnoringCaseButOwnNameMayChangeCase)
{
    const std::string first = Register();
    const std::string second = Register("device-b");
    ASSERT_EQ(ChangeName(first, "Hero")["result"], 1);

    // Only case differs from the name the first player holds. The refusal returns nobody, the name
    // the second player has had since registering.
    const json taken = ChangeName(second, "hERO");
    EXPECT_EQ(taken["result"], 104);
    EXPECT_EQ(taken["nickname"], "nobody");

    // HERO has the same key as the Hero this player already holds, so the uniqueness check must
    // leave out the player's own entry.
    EXPECT_EQ(ChangeName(first, "HERO")["result"], 1);
    // The old name is free once its owner leaves it.
    ASSERT_EQ(ChangeName(first, "Villain")["result"], 1);
    EXPECT_EQ(ChangeName(second, "hero")["result"], 1);
}

TEST_F(ChangeNameTest, AFullWidthLookAlikeOfATakenNameIsTaken)
{
    const std::string first = Register();
    const std::string second = Register("device-b");
    ASSERT_EQ(ChangeName(first, "Hero")["result"], 1);
    const json taken = ChangeName(second, "\uFF28\uFF45\uFF52\uFF4F");
    EXPECT_EQ(taken["result"], 104);
    EXPECT_EQ(taken["nickname"], "nobody");
    // The zero-width space is refused for its character, before the question of a taken name can
    // matter.
    EXPECT_EQ(ChangeName(second, "Hero\u200B")["result"], 105);
    // A single wide blank is both too short and blank. It gives 103 while two give 105, so length
    // is checked first.
    EXPECT_EQ(ChangeName(second, "\u3000")["result"], 103);
    EXPECT_EQ(ChangeName(second, "\u3000\u3000")["result"], 105);
}

TEST_F(ChangeNameTest, DefaultNameIsSharedByNewPlayers)
{
    // Both accounts start out as nobody, so uniqueness cannot cover the default name or the second
    // registration would fail.
    const std::string first = Register();
    const std::string second = Register("device-b");
    EXPECT_NE(first, second);
    // Neither holds "nobody" as a chosen name, so one may pick it.
    EXPECT_EQ(ChangeName(first, "Nobody")["result"], 1);
}

} // namespace
} // namespace backend::testing
