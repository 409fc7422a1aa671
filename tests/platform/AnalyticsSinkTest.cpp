/*
 * Checks the analytics sink against real files in a temporary folder: events become one JSON
 * object per line, a later sink appends to the same file, and sensitive parameters are left out. A
 * folder that does not exist must not disturb the caller.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/testing/TempDir.h"
#include "platform/AnalyticsSink.h"

namespace platform::testing {
namespace {

// A file that cannot be read gives an empty list, while a malformed line throws and fails the
// test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> out;
    for (const std::string& line : engine::read_lines(file).value_or(std::vector<std::string>{}))
        out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(AnalyticsSink, AppendsOneJsonObjectPerEventAcrossSinks)
{
    engine::testing::TempDir dir;
    const auto file = dir.path() / AnalyticsSink::FILE_NAME;
    {
        // The inner scope destroys this sink before the second one opens the same path, so three
        // lines prove that the file was continued and not overwritten.
        AnalyticsSink sink(file);
        sink.Session("1.2.3", "app.id");
        sink.Event("Minion", "Buy_byDia", "37", 1);
    }
    AnalyticsSink later(file);
    later.Custom("Rebirth", {{"stage", 120}, {"totalnum", 3}});

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["type"], "session");
    EXPECT_EQ(lines[0]["app_version"], "1.2.3");
    EXPECT_EQ(lines[1]["category"], "Minion");
    EXPECT_EQ(lines[1]["action"], "Buy_byDia");
    EXPECT_EQ(lines[1]["label"], "37");
    EXPECT_EQ(lines[1]["value"], 1);
    EXPECT_EQ(lines[2]["name"], "Rebirth");
    EXPECT_EQ(lines[2]["params"]["stage"], 120);
    EXPECT_EQ(lines[2]["params"]["totalnum"], 3);
}

TEST(AnalyticsSink, SecretsAndSavesNeverReachTheFile)
{
    engine::testing::TempDir dir;
    const auto file = dir.path() / AnalyticsSink::FILE_NAME;
    AnalyticsSink sink(file);
    sink.Custom("UseHonor", {{"num_honor", 5}, {"did", "device-1"}, {"code", "ABCD1234"}, {"data", "U0FWRQ=="}});
    const std::string text = engine::read_file(file).value_or("");
    // Shows that the event was written at all; on an empty file the checks below would pass for
    // nothing.
    EXPECT_NE(text.find("num_honor"), std::string::npos);
    for (const char* secret : {"device-1", "ABCD1234", "U0FWRQ=="})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST(AnalyticsSink, AnUnwritableFileLosesTheLineQuietly)
{
    engine::testing::TempDir dir;
    AnalyticsSink sink(dir.path() / "missing-folder" / AnalyticsSink::FILE_NAME);
    sink.Event("System", "Start", "First", 1);
    // The line is still held in memory, although the sink neither creates the folder nor reports
    // an error.
    EXPECT_EQ(sink.Lines().size(), 1u);
    EXPECT_FALSE(engine::file_exists(dir.path() / "missing-folder" / AnalyticsSink::FILE_NAME));
}

} // namespace
} // namespace platform::testing
