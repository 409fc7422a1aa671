// Reads a data file back and prints selected rows. Probes of fixed rows that
// a shorter table does not hold print "absent" instead of reading past it.
#include "data/ZUDBMaker.h"
#include "data/ZUDBMakerError.h"
#include "data/ZUDB_generated.h"

#include <flatbuffers/flatbuffers.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Cuts a string at its commas and keeps the pieces as text, with no test that they are numbers.
// The result holds at least one piece: "3,17" gives "3" and "17", "3," gives "3" and an empty
// piece, and an empty string gives one empty piece.
std::vector<std::string> SplitRank(const std::string& s) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = s.find(',', start);
        pieces.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

void DumpRankSet(const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* set, const char* label,
                 std::ostream& out) {
    if (!set) {
        out << label << "absent\n";
        return;
    }
    for (flatbuffers::uoffset_t k = 0; k < set->size(); ++k) {
        const auto pieces = SplitRank(set->Get(k)->str());
        // An empty set prints no line. front() is valid because SplitRank returns at least one
        // piece. The other lines keep their own k, so a skipped rank shows as a gap in the
        // numbers.
        if (pieces.front().empty()) continue;
        out << label << k << " : ";
        for (const auto& p : pieces) out << ' ' << p;
        out << '\n';
    }
}

// Prints one revolution row. The row test allows fixed probes on lists of any length: row 461
// needs at least 462 entries, otherwise the absent line appears.
void DumpRev(const flatbuffers::Vector<const ZU_DB::RevParam*>* list, flatbuffers::uoffset_t row,
             const std::string& label, std::ostream& out) {
    if (!list || row >= list->size()) {
        out << label << " row " << row << " absent\n";
        return;
    }
    const ZU_DB::RevParam* r = list->Get(row);
    out << label << r->RevIndex() << " m0 :" << r->Material0() << " m1 :" << r->Material1() << " m2 :"
        << r->Material2() << " m3 :" << r->Material3() << " m4 :" << r->Material4() << '\n';
}

void Element(const ZU_DB::StageMinionElement& e, std::ostream& out) {
    out << ' ' << e.MinionIndex() << ':' << e.MinionNum() << ' ';
}

void SubLoadDungeon(int num, const ZU_DB::DungeonDB* db, std::ostream& out) {
    const auto* list = db ? db->DungeonList() : nullptr;
    if (!list || list->size() == 0) {
        out << " Print DungeonNum : " << num << " absent\n";
        return;
    }
    // Only the first and the last row are printed. With 60 rows these are 0 and 59; with a single
    // row the size test keeps row 0 from being printed twice.
    std::vector<flatbuffers::uoffset_t> rows{0};
    if (list->size() > 1) rows.push_back(list->size() - 1);
    for (auto row : rows) {
        const ZU_DB::DungeonParam* d = list->Get(row);
        out << " Print DungeonNum : " << num << " ~~~ Dungeon index: " << row << " reinforce: " << d->Reinforce()
            << " rewardF: " << d->RewardF() << " rewardJ: " << d->RewardJ() << " mapIndex: " << d->MapIndex()
            << " bossIndex: " << d->BossIndex() << " ----- ";
        Element(d->ElMinion0(), out);
        Element(d->ElMinion1(), out);
        Element(d->ElMinion2(), out);
        out << " --- \n";
    }
}

} // namespace

void ZUDBMaker::Load(const std::filesystem::path& file, std::ostream& out) {
    // With the error_code overload a failed lookup yields false instead of throwing
    // filesystem_error, so a missing path and a directory both end in the ZUDBMakerError below.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw ZUDBMakerError("Load failed : FILE_NAME not exis, something went wrong [" + file.string() + "]");
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves bytes empty and ends here as well. The 8 bytes cover the
    // root offset and the identifier after it, which the test reads without knowing the length.
    if (bytes.size() < 8 || !ZU_DB::ZUDBBufferHasIdentifier(bytes.data()))
        throw ZUDBMakerError(
            "Identifier test failed, you sure the identifier is identical to the generated schema's one?");
    // Must come before Dump, which follows offsets in the buffer without checking them against its
    // size.
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    if (!ZU_DB::VerifyZUDBBuffer(verifier))
        throw ZUDBMakerError("data file fails the FlatBuffers verifier [" + file.string() + "]");
    Dump(bytes.data(), bytes.size(), out);
}

// Expects a buffer that has passed the verifier, as Load ensures; size is not used. Absent tables
// are allowed: their pointers are tested before a list is read, and the output then says absent, 0
// or, for the signature, nothing.
void ZUDBMaker::Dump(const uint8_t* data, std::size_t size, std::ostream& out) {
    (void)size;
    const ZU_DB::ZUDB* db = ZU_DB::GetZUDB(data);
    out << "LOADED DATA : \n";

    const ZU_DB::RelicDB* relic = db->Relic();
    DumpRankSet(relic ? relic->RelicRankSet() : nullptr, "Relic Rank List : ", out);
    const auto* relics = relic ? relic->RelicList() : nullptr;
    if (relics && relics->size() > 0) {
        // The branch needs a size above 0: sizes are unsigned, so 0 - 1 would wrap to 4294967295
        // and ask for a row far past the end.
        const auto last = relics->size() - 1;
        const ZU_DB::RelicParam* r = relics->Get(last);
        out << "Last Relic Param lastIndex: " << last << " Rank: " << r->Rank() << " GearIndex : " << r->GearIndex()
            << " Token: " << r->Token() << " CostF: " << r->CostF() << " CostJ: " << r->CostJ()
            << " Effect: " << r->Effect() << " EffectUp: " << r->EffectUp() << " EffectV: " << r->EffectV() << '\n';
    } else {
        out << "Last Relic Param absent\n";
    }

    const ZU_DB::MinionDB* minion = db->Minion();
    DumpRankSet(minion ? minion->MinionRankSet() : nullptr, "Minion Rank List : ", out);
    const auto* minions = minion ? minion->MinionList() : nullptr;
    if (minions && minions->size() > 0) {
        const auto last = minions->size() - 1;
        const ZU_DB::MinionParam* m = minions->Get(last);
        out << "Last Minion Param lastIndex: " << last << " Rank: " << m->Rank() << " 종족 : " << m->Species()
            << " Index : " << m->Index() << " HP: " << m->HpBase() << " atk: " << m->AtkBase()
            << " atkDelay: " << m->DelayAtk() << '\n';
    } else {
        out << "Last Minion Param absent\n";
    }

    // Takes vectors of different row types and gives 0 for null, so an absent table and an empty
    // one print the same count.
    auto count = [](const auto* vec) { return vec ? vec->size() : 0u; };
    out << "questDB.QuestListLength : " << count(db->Quest() ? db->Quest()->QuestList() : nullptr) << '\n';
    out << "stageDB.StageMinionListLength : " << count(db->Stage() ? db->Stage()->StageMinionList() : nullptr)
        << '\n';
    out << "MagicLevelDB Count: " << count(db->MagicLev() ? db->MagicLev()->LevelList() : nullptr) << '\n';

    const ZU_DB::DungeonDB* dungeons[] = {db->Dungeon0(), db->Dungeon1(), db->Dungeon2(), db->Dungeon3(),
                                          db->Dungeon4()};
    for (int d = 0; d < 5; ++d) SubLoadDungeon(d, dungeons[d], out);

    const auto* revMinions = db->RevMinion() ? db->RevMinion()->RevMinionList() : nullptr;
    const auto* revRelics = db->RevRelic() ? db->RevRelic()->RevRelicList() : nullptr;
    DumpRev(revMinions, 9, "rpMinion rev :", out);
    DumpRev(revMinions, 10, "rpMinion rev :", out);
    DumpRev(revRelics, 0, "rpRelic rev :", out);
    DumpRev(revRelics, 461, "rIndex: 461 -> rpRelic rev :", out);

    out << "----------signature : " << (db->Signature() ? db->Signature()->str() : std::string()) << '\n';
}
