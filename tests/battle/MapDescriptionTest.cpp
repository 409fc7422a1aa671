/*
 * Checks how a map's JSON text becomes a ZUMapDescription and how comma-separated numbers are
 * read. Most refusal cases take one good text and spoil a single member through With or Without,
 * so the message they expect has one cause. Parse is tried on strings first, then Load on files in
 * a temporary content folder, where a refusal must also reach the log. The last test covers
 * ZUMapFields, which reports short or non-numeric text through flags.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/ZUMapDescription.h"
#include "battle/ZUMapFields.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/TestHarness.h"

namespace {

// With and Without cut this text by plain string search, so its layout matters: a quoted name
// followed directly by a colon, arrays without nested brackets, and "info" followed by a comma, a
// line break and "note".
const char* kGood = R"({"area": ["-790,-320", "790,-320", "790,320", "-790,320"],
 "towerpos": ["200,180", "400,-180", "-100,200"],
 "pathpoint": ["-760,0,1520", "-640,0,1400", "0,0,760", "640,0,120", "760,0,0"],
 "boxpos": ["-300,220", "150,-240"],
 "info": "1600,800,-800,-400,800,400",
 "note": "other members are ignored"})";

// kGood with one member's JSON text replaced.
std::string With(const std::string& member, const std::string& json)
{
    std::string s = kGood;
    // An array ends at its first closing bracket. The info value is a string with commas of its
    // own, so its end is found by the "note" member behind it. The searches are not checked:
    // member must be one of the five the parser reads.
    size_t at = s.find("\"" + member + "\":");
    size_t end = member == "info" ? s.find(",\n \"note\"", at) : s.find("]", at) + 1;
    return s.substr(0, at) + "\"" + member + "\": " + json + s.substr(end);
}

std::string Without(const std::string& member)
{
    // Swapping the value for 0 first leaves no comma inside it, so the next comma ends the member.
    // For "towerpos" the text from its name through "0," goes, and "pathpoint" then follows
    // "area".
    std::string s = With(member, "0");
    size_t at = s.find("\"" + member + "\": 0");
    size_t end = s.find_first_of(",}", at) + 1;
    if (s[end - 1] == '}')
        return s.substr(0, s.rfind(',', at)) + "}";
    return s.substr(0, at) + s.substr(end);
}

TEST(ZUMapDescriptionTest, AGoodDescriptionReadsItsFiveMembers)
{
    std::string error;
    auto d = ZUMapDescription::Parse("maps/info_fixture", kGood, error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->area.size(), 4u);
    EXPECT_EQ(d->towerpos.size(), 3u);
    // Points are kept as the text that was written, not as parsed numbers.
    EXPECT_EQ(d->pathpoint[1], "-640,0,1400");
    EXPECT_EQ(d->boxpos.size(), 2u);
    EXPECT_EQ(d->info, "1600,800,-800,-400,800,400");
}

TEST(ZUMapDescriptionTest, MalformedDescriptionsAreRefusedNamingFileAndMember)
{
    struct Case {
        const char* name;
        std::string text;
        // The name the message must quote; "(text)" is used where the whole text is at fault.
        const char* member;
        const char* what;
    };
    // The geometry cases rest on numbers. The point at y 500 is above the area's top edge at 320.
    // The notch from y 320 down to -100 near x 300 cuts the line y = 0 between point 2 at x 0 and
    // point 3 at x 640. The box at x 900 is past the map's right edge at 800. The info without
    // width has 800 as both its left and right edge.
    const std::vector<Case> cases = {
        {"not JSON", "{\"area\": [", "(text)", "is not JSON"},
        {"not an object", "[1, 2]", "(text)", "not a JSON object"},
        {"a missing member", Without("towerpos"), "towerpos", "is missing"},
        {"a missing info", Without("info"), "info", "is missing"},
        {"a member of another type", With("area", "\"-1,1\""), "area", "not an array"},
        {"an entry that is not a string", With("boxpos", "[\"1,1\", 5]"), "boxpos", "entry 1 is not a string"},
        {"info that is not a string", With("info", "[1600, 800]"), "info", "not a string"},
        {"two path points", With("pathpoint", "[\"-760,0,1\", \"760,0,0\"]"), "pathpoint", "fewer than 4"},
        {"a path point with two fields", With("pathpoint", "[\"-760,0\", \"-640,0,1\", \"0,0,1\", \"640,0,1\"]"),
         "pathpoint", "fewer than 3 fields"},
        {"a field that is not a number",
         With("pathpoint", "[\"-760,0,1\", \"-640,zero,1\", \"0,0,1\", \"640,0,1\"]"), "pathpoint",
         "not a number"},
        {"a point outside the area",
         With("pathpoint", "[\"-760,0,1\", \"-640,0,1\", \"0,500,1\", \"640,0,1\", \"760,0,0\"]"), "pathpoint",
         "point 2 \"0,500,1\" lies outside the area"},
        {"two points that do not see each other",
         With("area", "[\"-790,-320\", \"790,-320\", \"790,320\", \"310,320\", \"300,-100\", \"290,320\", \"-790,320\"]"),
         "pathpoint", "point 2 cannot see point 3"},
        {"an area of two vertices", With("area", "[\"-790,-320\", \"790,320\"]"), "area", "fewer than 3"},
        {"two tower places", With("towerpos", "[\"1,1\", \"2,2\"]"), "towerpos", "fewer than 3"},
        {"a box outside the map", With("boxpos", "[\"0,0\", \"900,0\"]"), "boxpos", "entry 1 \"900,0\""},
        {"info with five fields", With("info", "\"1600,800,-800,-400,800\""), "info", "fewer than 6 fields"},
        {"info without width", With("info", "\"1600,800,800,-400,800,400\""), "info", "no width"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto d = ZUMapDescription::Parse("maps/info_bad", c.text, error);
        EXPECT_FALSE(d) << c.name;
        EXPECT_NE(error.find("maps/info_bad: \"" + std::string(c.member) + "\""), std::string::npos)
            << c.name << ": " << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ZUMapDescriptionTest, LoadReadsTheContentFolderAndLogsRefusals)
{
    engine::testing::TempDir content;
    content.write("maps/info_good", kGood);
    // Two path points are valid JSON but fewer than the four a road needs.
    content.write("maps/info_short", With("pathpoint", "[\"-760,0,1\", \"760,0,0\"]"));
    engine::testing::TestHarness h({}, content.path());
    EXPECT_TRUE(ZUMapDescription::Load("good"));
    std::string error;
    EXPECT_FALSE(ZUMapDescription::Load("short", &error));
    EXPECT_TRUE(h.log_contains("maps/info_short: \"pathpoint\""));
    // With no file there is no member to blame, so the error has to carry the file name.
    EXPECT_FALSE(ZUMapDescription::Load("absent", &error));
    EXPECT_NE(error.find("maps/info_absent"), std::string::npos);
    EXPECT_FALSE(ZUMapDescription::Load("../outside", &error)) << "never a path out of the content folder";
}

TEST(ZUMapFieldsTest, NumbersBetweenCommas)
{
    struct Case {
        const char* text;
        size_t count;
        std::vector<float> values;
        bool missing, notNumeric;
    };
    // Fields past count are dropped, and blanks around a number do no harm. A field that is not
    // there reads 0 and sets missing, as in "7" with count 2. An empty field is there but is no
    // number, so "1,,3" and "" set notNumeric instead.
    const Case cases[] = {
        {"1.5,-2", 2, {1.5f, -2}, false, false},
        {" 3 , 4 ,9,9", 2, {3, 4}, false, false},
        {"7", 2, {7, 0}, true, false},
        {"x,5", 2, {0, 5}, false, true},
        {"1,,3", 3, {1, 0, 3}, false, true},
        {"", 1, {0}, false, true},
        {"1e3,2", 2, {1000, 2}, false, false},
    };
    for (const auto& c : cases) {
        ZUMapFields::Result r = ZUMapFields::Read(c.text, c.count);
        EXPECT_EQ(r.values, c.values) << c.text;
        EXPECT_EQ(r.missing, c.missing) << c.text;
        EXPECT_EQ(r.notNumeric, c.notNumeric) << c.text;
    }
}

} // namespace
