/*
 * Checks how texts get from tab-separated language files to the screen: first the line parser
 * alone, then the data manager that picks one language and loads its file, and last the time
 * formatter that fills the loaded texts. The manager is a single shared instance, so a test has to
 * write its files and set the language before the first Instance() call, and reset the instance to
 * make it choose again. A lookup that finds nothing returns the key itself, which is why many
 * expectations compare a key with itself.
 */
#include <gtest/gtest.h>

#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"
#include "data/ZULocalizedTexts.h"
#include "data/ZUNationCodes.h"
#include "engine/App.h"
#include "engine/Preferences.h"
#include "fixtures/LogCapture.h"
#include "fixtures/ZUDBFixture.h"

namespace {

TEST(LocalizedTextsTest, ReadsKeyAndTextFromTheSecondAndThirdCells)
{
    ZULocalizedTexts texts;
    texts.Load("//\tcomment\tignored\n"
               "1\tuiLanguage\tLanguage\textra\tcells\n"
               "2\tin1min\tjust now\r\n"
               "3\tshort\n"
               "\n"
               "4\t\tempty key\n"
               "5\tinMin\t{0} min ago");
    EXPECT_EQ(texts.GetLocalizedString("uiLanguage"), "Language");
    EXPECT_EQ(texts.GetLocalizedString("in1min"), "just now\r") << "nothing is trimmed";
    EXPECT_EQ(texts.GetLocalizedString("inMin"), "{0} min ago") << "the last line needs no line break";
    // An empty key is stored like any other; if it were skipped, the lookup would hand back the
    // empty key instead of this text.
    EXPECT_EQ(texts.GetLocalizedString(""), "empty key");
    EXPECT_EQ(texts.GetLocalizedString("comment"), "comment") << "comment lines add nothing";
    EXPECT_EQ(texts.GetLocalizedString("short"), "short") << "a line of two cells is no text line";
    EXPECT_EQ(texts.GetLocalizedString("missing key"), "missing key");
    // Find tells a missing key from a text that happens to equal its key, which GetLocalizedString
    // cannot.
    EXPECT_EQ(texts.Find("missing key"), nullptr);
    // The four are uiLanguage, in1min, the empty key and inMin; the comment, the two-cell line and
    // the empty line do not count.
    EXPECT_EQ(texts.Count(), 4u);
}

TEST(LocalizedTextsTest, CommentMarkerMustBeTheWholeFirstCell)
{
    ZULocalizedTexts texts;
    // A trailing blank or an extra letter after the slashes makes the first two lines data; only
    // the third is a comment.
    texts.Load("// \ta\tA\n//x\tb\tB\n//\tc\tC\n");
    EXPECT_EQ(texts.GetLocalizedString("a"), "A");
    EXPECT_EQ(texts.GetLocalizedString("b"), "B");
    EXPECT_EQ(texts.Find("c"), nullptr);
}

TEST(LocalizedTextsTest, DuplicateKeyKeepsTheFirstTextAndLogsTheSecondLine)
{
    // Has to exist before Load, because the duplicate is reported while the lines are being read.
    zu_test::LogCapture log;
    ZULocalizedTexts texts;
    texts.Load("0\tk\tfirst\n1\tother\tx\n2\tk\tsecond\n");
    EXPECT_EQ(texts.GetLocalizedString("k"), "first");
    const std::string logged = log.Text();
    EXPECT_NE(logged.find("중복된 로컬라이징 키가 있음 index : 2, key: k, v: second"), std::string::npos) << logged;
    EXPECT_NE(logged.find("error"), std::string::npos);
}

// Gives each test four language files with the same key but a different text, so the text returned
// tells which file was read.
class LanguageFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        for (const char* tag : {"en", "jp", "cht", "ko"}) {
            content.WriteText(std::string("db/LocalizedString - ") + tag,
                              std::string("//\tkey\ttext\n0\thello\thello-") + tag + "\n");
        }
    }
    zu_test::TempContent content;
};

TEST_F(LanguageFileTest, OnlyTheChosenLanguageIsRead)
{
    struct Case {
        int32_t lang;
        SystemLanguage system;
        const char* text;
        int32_t storedAfter;
        int stores;
    };
    // A stored language of -1 means none is chosen yet: the system language decides and the result
    // is saved once, so Korean gives 3. Simplified and plain Chinese fall back to English, 0. A
    // stored 0 to 3 beats the system language and is not saved again. The out-of-range 7 shows
    // English but stays stored as 7.
    const Case cases[] = {
        {-1, SystemLanguage::Korean, "hello-ko", 3, 1},
        {-1, SystemLanguage::Japanese, "hello-jp", 1, 1},
        {-1, SystemLanguage::ChineseTraditional, "hello-cht", 2, 1},
        {-1, SystemLanguage::ChineseSimplified, "hello-en", 0, 1},
        {-1, SystemLanguage::Chinese, "hello-en", 0, 1},
        {-1, SystemLanguage::German, "hello-en", 0, 1},
        {0, SystemLanguage::Korean, "hello-en", 0, 0},
        {1, SystemLanguage::English, "hello-jp", 1, 0},
        {2, SystemLanguage::English, "hello-cht", 2, 0},
        {3, SystemLanguage::English, "hello-ko", 3, 0},
        {7, SystemLanguage::Korean, "hello-en", 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        SCOPED_TRACE(static_cast<int>(c.system));
        // Without the reset, the instance from the previous case would answer with that case's
        // language.
        ZUDataManager::ResetInstance();
        content.lang = c.lang;
        content.system = c.system;
        content.stores = 0;
        ZUDataManager& dm = ZUDataManager::Instance();
        EXPECT_EQ(dm.GetLocalizedString("hello"), c.text);
        EXPECT_EQ(dm.GetLocalizedString("nothing"), "nothing");
        EXPECT_EQ(content.lang, c.storedAfter);
        EXPECT_EQ(content.stores, c.stores);
        EXPECT_EQ(dm.Texts().Count(), 1u) << "one language only";
    }
}

TEST_F(LanguageFileTest, MissingLanguageFileWarnsAndShowsKeys)
{
    std::filesystem::remove(content.Dir() / "db/LocalizedString - ko");
    content.system = SystemLanguage::Korean;
    zu_test::LogCapture log;
    ZUDataManager& dm = ZUDataManager::Instance();
    EXPECT_TRUE(dm.IsLoaded()) << "the tables load without texts";
    EXPECT_EQ(dm.GetLocalizedString("hello"), "hello");
    EXPECT_EQ(content.lang, 3) << "the first-start choice is stored anyway";
    // The expected name ends right after the dash, so the warning does not carry the language tag.
    EXPECT_NE(log.Text().find("must have <db/LocalizedString ->"), std::string::npos) << log.Text();
}

TEST(NationCodeTest, CodesAreTheGamesOwn)
{
    struct Case { SystemLanguage language; const char* code; };
    // These are not the ISO country codes: Czech gives hk, where ISO has cz. Languages without a
    // code of their own share 00 with Unknown.
    const Case cases[] = {
        {SystemLanguage::Czech, "hk"},      {SystemLanguage::Bulgarian, "bj"},
        {SystemLanguage::Dutch, "be"},      {SystemLanguage::English, "us"},
        {SystemLanguage::Korean, "kr"},     {SystemLanguage::Japanese, "jp"},
        {SystemLanguage::ChineseSimplified, "cn"}, {SystemLanguage::ChineseTraditional, "tw"},
        {SystemLanguage::Chinese, "cn"},    {SystemLanguage::Afrikaans, "za"},
        {SystemLanguage::Vietnamese, "vn"}, {SystemLanguage::Unknown, "00"},
        {SystemLanguage::Catalan, "00"},    {SystemLanguage::Basque, "00"},
        {SystemLanguage::Faroese, "00"},    {SystemLanguage::SerboCroatian, "00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZUNationCodes::GetNationCode(c.language), c.code) << static_cast<int>(c.language);
}

} // namespace

namespace {

TEST(FormatterTextsTest, TimeTextsUseTheLoadedLanguage)
{
    zu_test::TempContent content;
    content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
    content.WriteText("db/LocalizedString - en", "0\tinMin\t{0} min ago\n1\tafterDay\tin {0} days\n");
    // 120 seconds are two whole minutes, so {0} becomes 2.
    EXPECT_EQ(ZUFormatter::GetFormatedTimeDiff(120), "2 min ago");
    EXPECT_EQ(ZUFormatter::GetFormatedDateDiff(86400), "in 1 days");
    // 30 seconds is under a minute and selects afterSoon, which the file above leaves out.
    EXPECT_EQ(ZUFormatter::GetFormatedDateDiff(30), "afterSoon") << "a missing text shows its key";
}

} // namespace

namespace {

TEST(LanguagePreferenceTest, ChoiceComesFromTheRunningAppAndIsStoredInLang)
{
    zu_test::TempContent content;
    content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
    content.WriteText("db/LocalizedString - ko", "0\thello\thello-ko\n");
    content.WriteText("db/LocalizedString - jp", "0\thello\thello-jp\n");
    // Comes after the temporary content is set up, so that the language is taken from the running
    // app and its preferences instead of the fixture's fields.
    ZUDataManager::RestoreDefaultLanguageHooks();

    engine::AppConfig config;
    config.language = "Korean";
    engine::App app(config);
    EXPECT_EQ(ZUDataManager::Instance().GetLocalizedString("hello"), "hello-ko");
    // The fallback of -1 would show up if nothing had been saved, so 3 proves the write.
    EXPECT_EQ(app.prefs().get_int("lang", -1), 3);

    // The app still reports Korean, so Japanese text after the reset shows that the stored choice
    // wins.
    app.prefs().set_int("lang", 1);
    ZUDataManager::ResetInstance();
    EXPECT_EQ(ZUDataManager::Instance().GetLocalizedString("hello"), "hello-jp");
    EXPECT_EQ(ZUDataManager::Instance().GetLanguage(), LANGUAGE::JAPAN);
}

TEST(LanguagePreferenceTest, PlatformNamesMapToLanguages)
{
    EXPECT_EQ(SystemLanguageFromName("Korean"), SystemLanguage::Korean);
    EXPECT_EQ(SystemLanguageFromName("ChineseTraditional"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(SystemLanguageFromName("SerboCroatian"), SystemLanguage::SerboCroatian);
    // Names must match exactly, including case; anything else, even an empty name, maps to
    // Unknown.
    EXPECT_EQ(SystemLanguageFromName("korean"), SystemLanguage::Unknown);
    EXPECT_EQ(SystemLanguageFromName(""), SystemLanguage::Unknown);
}

} // namespace
