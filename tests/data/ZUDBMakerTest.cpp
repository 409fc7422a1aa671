// The data build tool over small fixture sheets written to a temporary
// folder, and the real data file the build made from content/sheets/.
#include "data/ZUDBMaker.h"
#include "data/ZUDBMakerChecker.h"
#include "data/ZUDBMakerError.h"
#include "data/ZUDB_generated.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the data build tool on small tab-separated sheets and checks the bytes, error text, log and
// dump it gives. The row helpers make sheet text, FixtureSheets joins it into a set that builds,
// and the fixture keeps that set in m_sheets, keyed by relative path. A test changes m_sheets
// first and then calls Build or BuildError, which write the sheets to disk before the maker reads
// them. Root gives a view that points into the built bytes, so the byte vector must outlive it.
// The last test stands apart: it reads a finished data file and needs no fixture.
std::string Cells(std::vector<std::string> cells, std::size_t width = 0) {
    if (cells.size() < width) cells.resize(width);
    std::string line;
    // A tab goes before each cell but the first, so empty cells at the end still count: the cells
    // "a", "" and "" give an "a", two tabs and a newline, which is still three cells.
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line + "\n";
}

// Fills the few cells the tests depend on and leaves the rest of the 46 empty. The sheet's rank
// runs from 1 to 8, while the built record counts from 0, so rank 1 is read back as 0.
std::string MinionRow(int index, const std::string& name, const std::string& species, int rank) {
    std::vector<std::string> c(46);
    c[0] = "0";
    c[1] = std::to_string(index);
    c[2] = name;
    c[3] = species;
    c[4] = std::to_string(rank);
    c[9] = "1000";
    c[10] = "100";
    c[13] = "물리";
    c[15] = "근접";
    c[41] = "1.0";
    return Cells(c);
}

// Every cell gets a "1" before the index goes in, because the quest sheet is read to its full
// width of 25 and a shorter row is refused.
std::string QuestRow(int index) {
    std::vector<std::string> c(25, "1");
    c[1] = std::to_string(index);
    return Cells(c);
}

// Relic ranks start at 0, unlike minion ranks, so rank 1 ends up in rank list 1.
std::string RelicRow(int index, const std::string& name, int rank) {
    return Cells({"0", std::to_string(index), name, std::to_string(rank), "0", "", "9", "5", "0", "1", "0", "5", "",
                  "3", "1"});
}

// A small sheet set that builds (it is far from a playable game).
std::map<std::string, std::string> FixtureSheets() {
    // The sheets refer to minions and relics by name, so the names must agree: A, B and Boss are
    // minions 0, 1 and 2, R0 and R1 are relics 0 and 1. Renaming one in a single place makes the
    // sheets that refer to it fail with an unknown name.
    std::map<std::string, std::string> s;
    s[ZUDBMaker::QUEST_CSV] = "//\tindex\n" + QuestRow(0);
    s[ZUDBMaker::MINION_CSV] = "//\tindex\tname\n" + MinionRow(0, "A", "인간", 1) + MinionRow(1, "B", "엘프", 2) +
                               MinionRow(2, "Boss", "던젼", 1);
    s[ZUDBMaker::RELIC_CSV] = RelicRow(0, "R0", 0) + RelicRow(1, "R1", 1);
    s[ZUDBMaker::TOWER_CSV] = Cells({"0", "0", "t", "2", "", "500", "1750", "30", "2", "2"});
    s[ZUDBMaker::MAGIC_CSV] = Cells({"0", "0", "", "100", "10", "5", "", "0", "7", "1", "0"}) +
                              Cells({"0", "0", "", "0", "", "", "", "1", "8", "2", "0"});
    // The boss name stands in cell 7, and pairs of name and count follow from cell 8. Two pairs
    // are one fewer than a dungeon record holds, which leaves its last slot empty.
    for (const char* d : ZUDBMaker::DUNGEON_CSV)
        s[d] = Cells({"0", "0", "3", "", "2", "0", "1", "Boss", "A", "2", "B", "3"});
    // Cell 2 names the minion that changes and cell 3 its result; names after that are materials.
    s[ZUDBMaker::REV_MINION_CSV] = Cells({"0", "0", "A", "B"});
    s[ZUDBMaker::REV_RELIC_CSV] = Cells({"0", "0", "R0", "R1"}) + Cells({"0", "1", ""});
    s[ZUDBMaker::STAGE_CSV] = Cells({"0", "0", "stage 1", "A", "1"});
    // Cell 0 counts in steps of ten levels and cell 2 holds the price, so these rows mean 100 at
    // level 0 and 200 at level 10.
    s[ZUDBMaker::COST_GOLD_CSV] = Cells({"0", "", "100", "0"}) + Cells({"1", "", "200", "0"});
    return s;
}

class ZUDBMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the running test's name, so tests of this fixture that run at the
        // same time in separate processes do not overwrite each other's sheets.
        m_dir = fs::temp_directory_path() /
                ("zudbmaker_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that ended before TearDown may have left files here, and a leftover sheet would
        // hide a missing one.
        fs::remove_all(m_dir);
        // The sheet paths start with db/, and ofstream does not create folders.
        fs::create_directories(m_dir / "db");
        m_sheets = FixtureSheets();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Overwrites the files that have an entry in m_sheets but does not delete a file whose entry
    // is gone. Binary mode keeps "\n" as a single byte on every platform.
    void WriteSheets() {
        for (const auto& [name, text] : m_sheets) std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    // Writes the sheets on each call, so a test can change m_sheets and build again in the same
    // folder. A ZUDBMakerError passes through to the caller.
    std::vector<uint8_t> Build() {
        WriteSheets();
        ZUDBMaker maker(m_dir, m_log);
        return maker.Build();
    }
    // A build that succeeds gives a fixed text instead of an empty one, so a failed search prints
    // something readable. Exceptions of other types pass through and fail the test.
    std::string BuildError() {
        try {
            Build();
        } catch (const ZUDBMakerError& e) {
            return e.what();
        }
        return "(built without error)";
    }
    // The result copies nothing, so Root(Build()) would leave a dangling pointer; callers keep the
    // vector in a local variable.
    static const ZU_DB::ZUDB* Root(const std::vector<uint8_t>& bytes) {
        flatbuffers::Verifier verifier(bytes.data(), bytes.size());
        EXPECT_TRUE(ZU_DB::VerifyZUDBBuffer(verifier));
        return ZU_DB::GetZUDB(bytes.data());
    }

    fs::path m_dir;
    std::map<std::string, std::string> m_sheets;
    // Gathers the maker's output over the whole test; it is not cleared between builds.
    std::ostringstream m_log;
};

// Joins a stored front and its power of 1000 into one double: F 1.5 and J 2 give 1,500,000.
double Value(const ZU_DB::NumJisu* p) { return p->F() * std::pow(1000.0, p->J()); }

TEST_F(ZUDBMakerTest, SheetErrorsStopTheBuildWithTheirMessageAndPlace) {
    // The change edits a fresh fixture set. The expected texts are parts of the message and of the
    // place it names, and each of them must be found.
    struct Case {
        const char* what;
        std::function<void(std::map<std::string, std::string>&)> change;
        std::vector<std::string> expected; // substrings of the error
    };
    const std::vector<Case> cases = {
        {"duplicate relic index", [](auto& s) { s[ZUDBMaker::RELIC_CSV] += RelicRow(1, "R2", 1); },
         {"m_relicCSV already have index :1", "db/DB - Kakao - relicDB.tsv line 3, cell 1"}},
        {"duplicate relic name", [](auto& s) { s[ZUDBMaker::RELIC_CSV] += RelicRow(2, "R0", 1); },
         {"m_relicNameMap already have name :R0", "line 3, cell 2"}},
        {"duplicate minion name", [](auto& s) { s[ZUDBMaker::MINION_CSV] += MinionRow(3, "B", "오크", 1); },
         {"m_minionNameMap already have name :B", "db/DB - Japan - zaff minionDB.tsv line 5, cell 2"}},
        {"duplicate minion index", [](auto& s) { s[ZUDBMaker::MINION_CSV] += MinionRow(1, "C", "오크", 1); },
         {"m_servantCSV already have index : 1", "line 5, cell 1"}},
        {"unknown stage minion", [](auto& s) { s[ZUDBMaker::STAGE_CSV] = Cells({"0", "0", "", "A", "1", "Nobody", "2"}); },
         {"m_minionNameMap DONT have name : Nobody", "db/DB - stageDB.tsv line 1, cell 5"}},
        {"unknown dungeon boss", [](auto& s) { s["db/DB - dungeonDB2.tsv"] = Cells({"0", "0", "3", "", "2", "0", "1", "Nope"}); },
         {"m_minionNameMap DONT have name  BOSS : Nope", "db/DB - dungeonDB2.tsv line 1, cell 7"}},
        {"unknown dungeon enemy", [](auto& s) { s["db/DB - dungeonDB1.tsv"] = Cells({"0", "0", "3", "", "2", "0", "1", "Boss", "A", "1", "Zed", "1"}); },
         {"m_minionNameMap DONT have name : Zed col :10"}},
        {"unknown revolution relic", [](auto& s) { s[ZUDBMaker::REV_RELIC_CSV] = Cells({"0", "0", "R0", "R9"}); },
         {"m_relicNameMap DONT have name : R9"}},
        {"missing minion sheet", [](auto& s) { s.erase(ZUDBMaker::MINION_CSV); },
         {"Load failed : MINION_CSV not exis, something went wrong"}},
        {"missing quest sheet", [](auto& s) { s.erase(ZUDBMaker::QUEST_CSV); },
         {"Load failed : questDB not exis, something went wrong"}},
        {"missing dungeon sheet", [](auto& s) { s.erase("db/DB - dungeonDB3.tsv"); },
         {"Load failed : db/DB - dungeonDB3.tsv not exis, something went wrong"}},
        {"missing gold cost sheet", [](auto& s) { s.erase(ZUDBMaker::COST_GOLD_CSV); },
         {"Load failed : COST_GOLD_CSV not exis, something went wrong : ", "/db/DB - costGoldDB.tsv"}},
        {"bad integer", [](auto& s) { s[ZUDBMaker::RELIC_CSV] += Cells({"0", "2", "R2", "1x", "0", "", "9", "5", "0", "1", "0", "5", "", "3", "1"}); },
         {"bad integer \"1x\"", "line 3, cell 3"}},
        {"bad float", [](auto& s) { s[ZUDBMaker::TOWER_CSV] = Cells({"0", "0", "t", "2", "", "far", "1", "1", "1", "1"}); },
         {"bad number \"far\"", "db/DB - towerDB.tsv line 1, cell 5"}},
        {"short row, a blank before //", [](auto& s) { s[ZUDBMaker::QUEST_CSV] += " //\tcomment\n"; },
         {"row has 2 cells, the sheet reads 25", "db/DB - questDB.tsv line 3"}},
        {"minion rank outside 1..8", [](auto& s) { s[ZUDBMaker::MINION_CSV] += MinionRow(3, "C", "오크", 9); },
         {"rank must be 1..8"}},
        {"eleven stage pairs", [](auto& s) {
             // Three leading cells and ten pairs fill cells 0 to 22, so the eleventh pair's name
             // is at cell 23.
             std::vector<std::string> c = {"0", "0", ""};
             for (int i = 0; i < 11; ++i) { c.push_back(i % 2 ? "A" : "B"); c.push_back("1"); }
             s[ZUDBMaker::STAGE_CSV] = Cells(c);
         }, {" minionStage.Count MUST small 10", "cell 23"}},
        {"gap in quest numbers", [](auto& s) { s[ZUDBMaker::QUEST_CSV] += QuestRow(2); },
         {"m_questCSV has no index : 1"}},
        {"two open prices for one magic", [](auto& s) { s[ZUDBMaker::MAGIC_CSV] += Cells({"0", "0", "", "5", "1", "1", "", "2", "0", "0", "0"}); },
         {"m_magicCSV already have index : 0"}},
        {"a minion twice in one revolution row", [](auto& s) { s[ZUDBMaker::REV_MINION_CSV] = Cells({"0", "0", "A", "B", "B"}); },
         {"revList already have name : B"}},
        {"gold key points out of order", [](auto& s) { s[ZUDBMaker::COST_GOLD_CSV] = Cells({"1", "", "1", "0"}) + Cells({"0", "", "2", "0"}); },
         {"key points must ascend by level", "line 2, cell 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_sheets = FixtureSheets();
        // WriteSheets deletes nothing, so without this the missing-sheet cases would still find
        // the file written by the case before.
        fs::remove_all(m_dir / "db");
        fs::create_directories(m_dir / "db");
        c.change(m_sheets);
        const std::string error = BuildError();
        for (const std::string& e : c.expected) EXPECT_NE(error.find(e), std::string::npos) << error;
    }
}

TEST_F(ZUDBMakerTest, SevenRevolutionNamesAreTooMany) {
    // A is the minion that changes; B and the six names added by the loop make seven.
    std::vector<std::string> row = {"0", "0", "A", "B"};
    // Indices 0 to 2 belong to the fixture's minions, so the new ones take 3 to 8.
    for (int i = 3; i < 9; ++i) {
        m_sheets[ZUDBMaker::MINION_CSV] += MinionRow(i, "M" + std::to_string(i), "인간", 1);
        row.push_back("M" + std::to_string(i));
    }
    m_sheets[ZUDBMaker::REV_MINION_CSV] = Cells(row);
    const std::string error = BuildError();
    EXPECT_NE(error.find(" revList.Count MUST small 6"), std::string::npos) << error;
    EXPECT_NE(m_log.str().find(" revList.Count MUST small 6"), std::string::npos); // logged as an error too

    row.pop_back(); // six names fill the whole recipe
    m_sheets[ZUDBMaker::REV_MINION_CSV] = Cells(row);
    const auto bytes = Build();
    const auto* rev = Root(bytes)->RevMinion()->RevMinionList();
    // The table has a record for each minion, not for each sheet row: three from the fixture and
    // six added here, M8 included.
    ASSERT_EQ(rev->size(), 9u);
    // The first name is the result and the other five are the materials in order, so B gives 1 and
    // the last material, M7, gives 7.
    EXPECT_EQ(rev->Get(0)->RevIndex(), 1);
    EXPECT_EQ(rev->Get(0)->Material4(), 7);
    EXPECT_EQ(rev->Get(5)->RevIndex(), -1); // no recipe: all six -1
    EXPECT_EQ(rev->Get(5)->Material0(), -1);
    EXPECT_EQ(rev->Get(5)->Material4(), -1);
}

TEST_F(ZUDBMakerTest, WritesTheRecordsAsTheGameReadsThem) {
    std::vector<std::string> stage = {"0", "0", ""};
    // B and A alternate with counts 1 to 10, so the tenth pair is A with 10; finding it in slot 9
    // shows that the last slot is filled and the order kept.
    for (int i = 0; i < 10; ++i) { stage.push_back(i % 2 ? "A" : "B"); stage.push_back(std::to_string(i + 1)); }
    // The comment row stands between two data rows, so a count of 2 shows that it neither becomes
    // a record nor ends the sheet.
    m_sheets[ZUDBMaker::STAGE_CSV] = Cells(stage) + "//\t9\t9\t9\n" + Cells({"0", "1", "", "B", "4"});
    // The fourth pair, A with 4, is dropped without an error, whereas an eleventh stage pair stops
    // the build.
    m_sheets["db/DB - dungeonDB4.tsv"] =
        Cells({"0", "0", "3", "", "2", "0", "1", "Boss", "A", "1", "B", "2", "Boss", "3", "A", "4"});
    const auto bytes = Build();
    ASSERT_TRUE(ZU_DB::ZUDBBufferHasIdentifier(bytes.data()));
    const ZU_DB::ZUDB* db = Root(bytes);

    // This table is absent from the buffer, not empty, so code that reads it has to test the
    // pointer first.
    EXPECT_EQ(db->Skill(), nullptr);
    ASSERT_NE(db->Signature(), nullptr);
    EXPECT_EQ(db->Signature()->str(), "vornek");

    // Stages: ten pairs kept whole; "//" rows skipped.
    const auto* stages = db->Stage()->StageMinionList();
    ASSERT_EQ(stages->size(), 2u);
    EXPECT_EQ(stages->Get(0)->NumElement(), 10);
    EXPECT_EQ(stages->Get(0)->ElMinion9().MinionIndex(), 0);
    EXPECT_EQ(stages->Get(0)->ElMinion9().MinionNum(), 10);
    EXPECT_EQ(stages->Get(1)->NumElement(), 1);
    // Slots past NumElement hold -1, since 0 is the index of a real minion.
    EXPECT_EQ(stages->Get(1)->ElMinion1().MinionIndex(), -1);

    // Dungeons: two pairs leave slot 2 empty; four pairs keep the first three.
    const auto* d0 = db->Dungeon0()->DungeonList()->Get(0);
    EXPECT_EQ(d0->BossIndex(), 2);
    EXPECT_EQ(d0->Reinforce(), 3);
    EXPECT_EQ(d0->MapIndex(), 1);
    EXPECT_EQ(d0->ElMinion1().MinionIndex(), 1);
    EXPECT_EQ(d0->ElMinion1().MinionNum(), 3);
    EXPECT_EQ(d0->ElMinion2().MinionIndex(), -1);
    EXPECT_EQ(d0->ElMinion2().MinionNum(), 0);
    const auto* d4 = db->Dungeon4()->DungeonList()->Get(0);
    EXPECT_EQ(d4->ElMinion2().MinionIndex(), 2);
    EXPECT_EQ(d4->ElMinion2().MinionNum(), 3);

    // Ranks: minion rank 1 -> list 0, monsters in none; relic rank 1 -> list 1.
    const auto* minionRanks = db->Minion()->MinionRankSet();
    ASSERT_EQ(minionRanks->size(), 8u);
    // Each list is a text of indices. Boss has rank 1 as well, so a lone "0" here is what proves
    // that monsters are left out.
    EXPECT_EQ(minionRanks->Get(0)->str(), "0");
    EXPECT_EQ(minionRanks->Get(1)->str(), "1");
    EXPECT_EQ(minionRanks->Get(7)->str(), "");
    EXPECT_EQ(db->Minion()->MinionList()->Get(2)->IsMonster(), 1);
    EXPECT_EQ(db->Minion()->MinionList()->Get(1)->Species(), 1);
    EXPECT_EQ(db->Relic()->RelicRankSet()->Get(1)->str(), "1");

    // Magic levels count their position; the first row carries the price.
    const auto* levels = db->MagicLev()->LevelList();
    ASSERT_EQ(levels->size(), 2u);
    EXPECT_EQ(levels->Get(1)->Lev(), 1);
    EXPECT_EQ(levels->Get(1)->Param0(), 8);
    EXPECT_EQ(db->Magic()->MagicList()->Get(0)->OpenCost(), 100);

    // Towers: empty optional groups read as "none".
    const auto* tower = db->Tower()->TowerList()->Get(0);
    // A missing index is -1 because 0 would name a real row, and the skill multiplier falls back
    // to 1 so that multiplying by it changes nothing.
    EXPECT_EQ(tower->GuardIndex(), -1);
    EXPECT_EQ(tower->GuardNum(), 0);
    EXPECT_EQ(tower->RangeIndex(), -1);
    EXPECT_EQ(tower->SkillIndex(), -1);
    EXPECT_FLOAT_EQ(tower->MultiValueSkill(), 1.0f);

    // Relic revolution: the row with an empty cell 2 is skipped.
    EXPECT_EQ(db->RevRelic()->RevRelicList()->Get(0)->RevIndex(), 1);
    EXPECT_EQ(db->RevRelic()->RevRelicList()->Get(1)->RevIndex(), -1);
}

TEST_F(ZUDBMakerTest, CurvesMatchTheirTellingRows) {
    const auto bytes = Build();
    const auto* up = Root(bytes)->Upgrade();
    ASSERT_EQ(up->SpecBaseList()->size(), 10000u);
    ASSERT_EQ(up->CostLevupList()->size(), 2000u);
    ASSERT_EQ(up->CostReinforceList()->size(), 3000u);

    const auto* base = up->SpecBaseList();
    // These rows match 1000 × 1.03^row cut to a whole number: row 2 works out at 1060.9 and is
    // stored as 1060.
    const std::pair<int, double> exact[] = {{0, 1000}, {1, 1030}, {2, 1060}, {100, 19218}, {233, 979655}};
    for (auto [row, value] : exact) EXPECT_EQ(Value(base->Get(row)), value) << row;
    // Row 234 is about 1,009,045, the first above a million, and is held to a range instead of an
    // exact number.
    EXPECT_GE(Value(base->Get(234)), 1009000.0);
    EXPECT_LT(Value(base->Get(234)), 1010000.0);
    // The last row is far beyond the whole numbers a double holds exactly, so the ratio is
    // compared.
    EXPECT_NEAR(Value(base->Get(9999)) / (228775 * std::pow(1000.0, 42)), 1.0, 1e-5);

    const auto* reinforce = up->CostReinforceList();
    const int first[] = {5, 8, 11, 14, 17, 21, 25, 29, 34, 39, 44, 50};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(reinforce->Get(i), first[i]) << i;
    EXPECT_EQ(reinforce->Get(100), 1745);
    EXPECT_EQ(reinforce->Get(999), 152103);
    EXPECT_EQ(reinforce->Get(2999), 1356303);

    // Key points at levels 0 (100) and 10 (200): 100, 110 .. 190, then 0.
    const auto* levup = up->CostLevupList();
    // The rise between two key points is spread evenly: (200 - 100) / 10 levels is 10 per level.
    for (int l = 0; l < 10; ++l) EXPECT_EQ(Value(levup->Get(l)), 100 + 10 * l) << l;
    // The last key point closes the segment before it and gets no price itself.
    EXPECT_EQ(Value(levup->Get(10)), 0);
    EXPECT_EQ(Value(levup->Get(1999)), 0);
}

TEST_F(ZUDBMakerTest, GoldCurveEdgeCases) {
    // A falling key point gives a flat segment at the earlier value.
    m_sheets[ZUDBMaker::COST_GOLD_CSV] = Cells({"0", "", "300", "0"}) + Cells({"2", "", "100", "0"});
    auto bytes = Build();
    const auto* levup = Root(bytes)->Upgrade()->CostLevupList();
    // Key points 0 and 2 stand for levels 0 and 20, so the segment covers levels 0 to 19 and level
    // 20 reads 0.
    EXPECT_EQ(Value(levup->Get(0)), 300);
    EXPECT_EQ(Value(levup->Get(19)), 300);
    EXPECT_EQ(Value(levup->Get(20)), 0);

    // One key point: every entry 0.
    m_sheets[ZUDBMaker::COST_GOLD_CSV] = Cells({"0", "", "300", "0"});
    bytes = Build();
    // Assigning to bytes releases the buffer the earlier pointer led into, so the table has to be
    // looked up again.
    levup = Root(bytes)->Upgrade()->CostLevupList();
    for (flatbuffers::uoffset_t l = 0; l < levup->size(); ++l) ASSERT_EQ(Value(levup->Get(l)), 0) << l;

    // A level of 2000 or more cannot be stored.
    m_sheets[ZUDBMaker::COST_GOLD_CSV] = Cells({"0", "", "1", "0"}) + Cells({"200", "", "2", "0"});
    // A cell 0 of 200 means level 2000, one past the last entry.
    EXPECT_NE(BuildError().find("outside 0..1999"), std::string::npos);
}

TEST_F(ZUDBMakerTest, DumpPrintsAbsentProbesAndEndsWithTheSignature) {
    // This test drives the maker itself instead of going through Build, so it has to write the
    // sheets first.
    WriteSheets();
    ZUDBMaker maker(m_dir, m_log);
    const fs::path out = m_dir / "zudb.csv";
    maker.Save(out);
    EXPECT_NE(m_log.str().find("%%%%%%%%%%%%%%%%%%%%%   SAVED : "), std::string::npos);

    std::ostringstream dump;
    ZUDBMaker::Load(out, dump);
    const std::string text = dump.str();
    EXPECT_NE(text.find("Minion Rank List : 0 :  0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Last Minion Param lastIndex: 2 Rank: 0"), std::string::npos) << text;
    // The dump looks up fixed rows. This set has three minions and two relics, so rows 9 and 461
    // do not exist and are printed as absent.
    EXPECT_NE(text.find("rpMinion rev : row 9 absent"), std::string::npos) << text;
    EXPECT_NE(text.find("rpRelic rev :1 m0 :-1"), std::string::npos) << text;
    EXPECT_NE(text.find("rIndex: 461 -> rpRelic rev : row 461 absent"), std::string::npos) << text;
    const std::string last = "----------signature : vornek\n";
    // On a shorter dump the unsigned subtraction below would wrap and substr would throw.
    ASSERT_GE(text.size(), last.size());
    // Comparing the tail, not searching the text, proves that nothing is printed after the
    // signature.
    EXPECT_EQ(text.substr(text.size() - last.size()), last);

    std::ostringstream ignored;
    try {
        ZUDBMaker::Load(m_dir / "none.csv", ignored);
        // Reached when Load returns without throwing, a case the catch block alone would let pass.
        ADD_FAILURE() << "a missing file must fail";
    } catch (const ZUDBMakerError& e) {
        EXPECT_NE(std::string(e.what()).find("Load failed : FILE_NAME not exis, something went wrong"), std::string::npos);
    }
    // The length 12 is given because the literal contains zero bytes, at which a plain C string
    // would end. A flatbuffer keeps its root offset in bytes 0 to 3 and its identifier in bytes 4
    // to 7, here SAVE. The stream is a temporary, so the file is closed before Load opens it.
    std::ofstream(m_dir / "save.bin", std::ios::binary) << std::string("\x08\0\0\0SAVE\0\0\0\0", 12);
    try {
        ZUDBMaker::Load(m_dir / "save.bin", ignored);
        ADD_FAILURE() << "a foreign identifier must fail";
    } catch (const ZUDBMakerError& e) {
        EXPECT_NE(std::string(e.what()).find("Identifier test failed"), std::string::npos);
    }
}

TEST_F(ZUDBMakerTest, CheckerNamesWhatTheGameWouldMiss) {
    // The fixture set builds without error and is still too small for the game: the maker stops on
    // errors in the sheets, while the checker lists what the finished buffer lacks.
    const auto bytes = Build();
    const auto problems = ZUDBMakerChecker::Check(bytes.data(), bytes.size());
    auto has = [&](const std::string& s) {
        for (const auto& p : problems)
            if (p.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Minion: 3 rows; the game names indices up to 136"));
    EXPECT_TRUE(has("minion 6 (starter) is missing"));
    EXPECT_TRUE(has("no collectible minion of species 3 and rank 7"));
    EXPECT_TRUE(has("Magic: exactly 10 magics needed"));
    EXPECT_TRUE(has("dungeon 0: exactly 60 rows needed"));
    EXPECT_TRUE(has("Stage: 30 rows needed"));
    // The gold sheet's last key point is level 10, and its own cost is 0.
    EXPECT_TRUE(has("gold level-up cost of level 10 is 0"));
    EXPECT_TRUE(has("Relic: no relic of rank 2"));
    EXPECT_FALSE(has("signature"));

    std::vector<uint8_t> broken(bytes);
    // Byte 4 is the first byte of the identifier.
    broken[4] = 'S';
    const auto refused = ZUDBMakerChecker::Check(broken.data(), broken.size());
    // With a wrong identifier the checker reports that alone and none of the gaps found above.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("identifier"), std::string::npos);
}

// The file the build made from content/sheets/.
TEST(ZUDBMakerBuiltFile, PassesTheCheckerAndReadsThroughTheGeneratedApi) {
    const fs::path file = fs::path(ZU_TEST_CONTENT_DIR) / "db" / "zudb";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " is missing; the content build makes it";
    // The extra parentheses keep this from being parsed as a function declaration.
    // istreambuf_iterator delivers raw bytes and skips no whitespace.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(ZU_DB::ZUDBBufferHasIdentifier(bytes.data()));
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    ASSERT_TRUE(ZU_DB::VerifyZUDBBuffer(verifier));
    const auto problems = ZUDBMakerChecker::Check(bytes.data(), bytes.size());
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const auto& p : problems) ADD_FAILURE() << p;

    const ZU_DB::ZUDB* db = ZU_DB::GetZUDB(bytes.data());
    const auto* minions = db->Minion()->MinionList();
    // An assertion, because the Get calls below must not run on a shorter list.
    ASSERT_GE(minions->size(), 137u);
    for (int starter : {6, 16, 39, 81}) {
        EXPECT_EQ(minions->Get(starter)->IsMonster(), 0);
        EXPECT_EQ(minions->Get(starter)->Rank(), 0);
    }
    EXPECT_EQ(db->Quest()->QuestList()->Get(0)->Index(), 0);
    EXPECT_EQ(db->MagicLev()->LevelList()->size(), 100u);
    // The levels lie in runs of ten per magic: row 24 is 2 × 10 + 4, so magic 2 at level 4.
    EXPECT_EQ(db->MagicLev()->LevelList()->Get(24)->MagicIndex(), 2);
    EXPECT_EQ(db->MagicLev()->LevelList()->Get(24)->Lev(), 4);
    EXPECT_EQ(db->Dungeon3()->DungeonList()->size(), 60u);
    EXPECT_EQ(db->Stage()->StageMinionList()->size(), 30u);
    EXPECT_EQ(db->RevMinion()->RevMinionList()->size(), minions->size());
    EXPECT_EQ(db->Signature()->str(), "vornek");
}

} // namespace
