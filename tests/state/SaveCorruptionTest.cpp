// Damaged, foreign and old saves: none may crash the reader, and none may cost
// the player the save they have.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "engine/Checksum.h"
#include "engine/LogCapture.h"
#include "state/SaveFixture.h"

using save_test::FullLive;
using save_test::RawSave;

namespace {

using Bytes = std::vector<uint8_t>;

class SaveCorruptionTest : public save_test::SaveFixture {
protected:
    // A sound save of a few items.
    Bytes GoodBytes()
    {
        // BuildSave reads from the user and the live data and ends the bytes with a checksum
        // trailer, which some tests cut off again.
        ZULocalUser& u = ZULocalUser::Instance();
        auto live = FullLive(20);
        return SAVELOAD_100::BuildSave(u, *live);
    }
    // Puts a text in "dat100" on disk, as a previous run would have left it.
    void StoreOnDisk(const std::string& text)
    {
        prefs().set_string("dat100", text);
        // Flushing matters because a restarted app and OnDisk look at the stored file. A failed
        // ASSERT here leaves just this helper, not the test that called it.
        ASSERT_TRUE(prefs().flush());
    }
};

std::string Encode(const Bytes& b) { return engine::base64::encode(b); }

// Offset of the length word of a vector inside the buffer.
size_t LengthOffset(const Bytes& bytes, const void* vector)
{
    // A FlatBuffers vector begins with its 32-bit element count, so the address of the vector is
    // the address of that count. The vector must come from these same bytes, or the difference of
    // the pointers means nothing.
    return static_cast<size_t>(static_cast<const uint8_t*>(vector) - bytes.data());
}

// Takes the bytes by value, so the good save stays intact for the next corruption. The count is
// copied with memcpy because its place in the byte array needn't be aligned for a direct write.
Bytes WithLength(Bytes bytes, size_t offset, uint32_t length)
{
    std::memcpy(bytes.data() + offset, &length, sizeof length);
    return bytes;
}

// Turns the sound save into a damaged text. Some entries ignore the bytes they get and build their
// text from nothing.
struct Corruption {
    const char* name;
    std::function<std::string(const Bytes& good)> make;
};

std::vector<Corruption> Corruptions()
{
    // Capping the length at the size of the save keeps the end iterator inside the array.
    auto truncated = [](size_t keep) {
        return [keep](const Bytes& g) { return Encode(Bytes(g.begin(), g.begin() + static_cast<long>(std::min(keep, g.size())))); };
    };
    // Starts from a default RawSave and changes one thing, so a refusal can be traced to that one
    // part.
    auto raw = [](std::function<void(RawSave&)> change) {
        return [change](const Bytes&) {
            RawSave r;
            change(r);
            return r.Base64();
        };
    };
    auto minionLength = [](uint32_t length) {
        return [length](const Bytes& g) {
            const FB_ZU_SAVE::Save* s = FB_ZU_SAVE::GetSave(g.data());
            return Encode(WithLength(g, LengthOffset(g, s->minion()->minionList()), length));
        };
    };
    // The counters take 4 bytes each, so the count 0x40000000 used below asks for 2^32 bytes, a
    // size that wraps to 0 in 32-bit arithmetic and would slip past a careless bounds check.
    auto buysLength = [](uint32_t length) {
        return [length](const Bytes& g) {
            const FB_ZU_SAVE::Save* s = FB_ZU_SAVE::GetSave(g.data());
            return Encode(WithLength(g, LengthOffset(g, s->user()->numBuyShopItem()), length));
        };
    };
    return {
        {"not Base64: symbols", [](const Bytes&) { return std::string("@@@@"); }},
        {"not Base64: line break", [](const Bytes& g) { std::string t = Encode(g); t.insert(8, "\n"); return t; }},
        {"not Base64: bad length", [](const Bytes& g) { return Encode(g).substr(1); }},
        {"not Base64: stray padding", [](const Bytes& g) { std::string t = Encode(g); t[4] = '='; return t; }},
        {"only padding", [](const Bytes&) { return std::string("===="); }},
        {"plain text", [](const Bytes&) { return std::string("hello world"); }},
        {"truncated to 4 bytes", truncated(4)},
        {"truncated to 7 bytes", truncated(7)},
        {"truncated to 8 bytes", truncated(8)},
        {"truncated to half", [](const Bytes& g) { return Encode(Bytes(g.begin(), g.begin() + static_cast<long>(g.size() / 2))); }},
        {"wrong identifier", [](const Bytes& g) { Bytes b = g; std::memcpy(b.data() + 4, "SAV0", 4); return Encode(b); }},
        {"foreign: the static data file", [](const Bytes&) { return Encode(zu_test::BuildZUDB(zu_test::SmallTables())); }},
        {"foreign: JSON", [](const Bytes&) { return engine::base64::encode(std::string_view("{\"gold\":\"001,000\"}")); }},
        {"old format: no identifier", [](const Bytes&) {
             // Finish is called without an identifier, so the buffer carries none, although its
             // table is otherwise well formed.
             flatbuffers::FlatBufferBuilder b;
             b.Finish(FB_ZU_SAVE::CreateSave(b, 99));
             return Encode(Bytes(b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()));
         }},
        {"oversized vector: minions", minionLength(0x7fffffffu)},
        {"oversized vector: one past the end", [](const Bytes& g) {
             const FB_ZU_SAVE::Save* s = FB_ZU_SAVE::GetSave(g.data());
             const size_t at = LengthOffset(g, s->user()->numBuyShopItem());
             // Counts the 4-byte words from the length word to the end of the array. The length
             // word takes one of them, so the result is one element too many: with 40 bytes left,
             // 10 are claimed where 9 fit.
             return Encode(WithLength(g, at, static_cast<uint32_t>((g.size() - at) / 4)));
         }},
        {"oversized vector: purchase counters", buysLength(0x40000000u)},
        {"missing user table", raw([](RawSave& r) { r.withUser = false; })},
        {"missing ticket", raw([](RawSave& r) { r.withTickets = false; })},
        {"missing dungeon search", raw([](RawSave& r) { r.withSearch = false; })},
        {"missing balance text", raw([](RawSave& r) { r.withGold = false; })},
        {"balance not a number", raw([](RawSave& r) { r.gold = "1,x2"; })},
        {"negative minion index", raw([](RawSave& r) { r.minionIndex = -1; })},
        {"unknown shop row type", raw([](RawSave& r) { r.shopType = 5; })},
        {"unknown gear state", raw([](RawSave& r) { r.gears[2] = FB_ZU_SAVE::FBEquipGearInfo(3, 0); })},
    };
}

TEST_F(SaveCorruptionTest, EveryCorruptionIsRefusedBeforeAnythingChanges)
{
    const Bytes good = GoodBytes();
    const std::string goodText = Encode(good);
    // The untouched save has to pass first; otherwise the refusals below would prove nothing about
    // the damage.
    ASSERT_TRUE(SAVELOAD_100::Verify(goodText).ok);
    StoreOnDisk(goodText);

    for (const Corruption& c : Corruptions()) {
        SCOPED_TRACE(c.name);
        const std::string bad = c.make(good);
        const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(bad);
        EXPECT_FALSE(checked.ok);
        // A refusal carries a reason and gives no save, so a caller can't go on reading rejected
        // data by mistake.
        EXPECT_FALSE(checked.reason.empty());
        EXPECT_EQ(checked.save(), nullptr);
        // A download that fails never replaces the player's save.
        EXPECT_FALSE(SAVELOAD_100::OverWriteUserData(bad));
        // Compares both the value in use and the one on disk, since a change to either could cost
        // the player the save.
        EXPECT_EQ(Stored(), goodText);
        EXPECT_EQ(OnDisk("dat100"), goodText);
    }
}

TEST_F(SaveCorruptionTest, AStoredSaveThatFailsIsKeptAndNeverOverwrittenUnasked)
{
    const Bytes good = GoodBytes();
    for (const Corruption& c : Corruptions()) {
        SCOPED_TRACE(c.name);
        const std::string bad = c.make(good);
        // Also removes the backup of the previous round. Without this, slot 0 would hold another
        // text and the new backup would go to the next slot.
        prefs().delete_all();
        StoreOnDisk(bad);
        // Restarts the app after the damaged text is on disk, so the next Instance call loads it
        // as a new run would.
        StartApp();

        ZULocalUser& u = ZULocalUser::Instance();
        EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::FAILED);
        EXPECT_TRUE(u.IsSaveHeldAfterFailedLoad());
        EXPECT_EQ(u.GetUserName(), "nobody") << "a whole new player's state, not half a load";
        EXPECT_EQ(u.GetNumLoadedDungeonInfo(), 5);
        EXPECT_EQ(u.GetDiaTraceStr(), "d0");
        EXPECT_EQ(OnDisk("dat100_bad_0"), bad);
        EXPECT_TRUE(app->log().contains(spdlog::level::err, "dat100_bad_0"));
        EXPECT_FALSE(app->log().contains(bad)) << "the save text (with the user id) is never logged";

        auto live = FullLive(1);
        // With the provider registered, the same SaveMB call fails before the confirmation and
        // succeeds after it, which shows that the hold is what blocks the write.
        SAVELOAD_100::AddSaveProvider(live);
        EXPECT_FALSE(u.SaveMB()) << "held until the player is told";
        EXPECT_EQ(OnDisk("dat100"), bad);

        u.ConfirmNewPlayerAfterFailedLoad();
        EXPECT_TRUE(u.SaveMB());
        EXPECT_TRUE(SAVELOAD_100::Verify(OnDisk("dat100")).ok);
        EXPECT_EQ(OnDisk("dat100_bad_0"), bad) << "the backup outlives the new save";
    }
}

TEST_F(SaveCorruptionTest, BackupsAreKeptOncePerTextAndNeverOverwritten)
{
    // A new text takes the next free slot, while a text that is already kept returns the key it
    // has. Loading the same damaged save again and again therefore doesn't fill the slots.
    EXPECT_EQ(SAVELOAD_100::KeepBadSave("first"), "dat100_bad_0");
    EXPECT_EQ(SAVELOAD_100::KeepBadSave("second"), "dat100_bad_1");
    EXPECT_EQ(SAVELOAD_100::KeepBadSave("first"), "dat100_bad_0");
    EXPECT_EQ(OnDisk("dat100_bad_0"), "first");
    EXPECT_EQ(OnDisk("dat100_bad_1"), "second");
}

TEST_F(SaveCorruptionTest, RandomByteFlipsNeverCrashNorCostTheGoodSave)
{
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(5);
    // Without its checksum trailer, as saves were written before it: the
    // flips then reach the structure checks and the reader, not only the sum.
    const Bytes sealed = SAVELOAD_100::BuildSave(u, *live);
    const Bytes good(sealed.begin(), sealed.end() - engine::checksum::TRAILER_BYTES);
    const std::string goodText = Encode(good);
    StoreOnDisk(goodText);

    // A fixed seed repeats the same sequence of damage on each run, so a failing round can be
    // reproduced by its number.
    std::mt19937 gen(20240611u);
    std::uniform_int_distribution<size_t> at(0, good.size() - 1);
    // The mask starts at 1 because XOR with 0 would change nothing. Two flips can still hit the
    // same byte and cancel out, and some bytes may take any value, so an accepted round isn't an
    // error.
    std::uniform_int_distribution<int> flips(1, 4), mask(1, 255);
    int refused = 0, accepted = 0;
    for (int round = 0; round < 600; ++round) {
        Bytes bytes = good;
        for (int f = flips(gen); f > 0; --f)
            bytes[at(gen)] ^= static_cast<uint8_t>(mask(gen));
        const std::string text = Encode(bytes);
        const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(text);
        if (checked.ok) {
            // Sound in structure: reading it must be safe (the sanitizers watch).
            SAVELOAD_100::Apply(*checked.save(), u, false);
            ++accepted;
        } else {
            // ASSERT stops at the first bad round; once the stored save is lost, the later rounds
            // would fail for the same reason.
            ASSERT_FALSE(SAVELOAD_100::OverWriteUserData(text));
            ASSERT_EQ(Stored(), goodText) << "round " << round;
            ++refused;
        }
    }
    // Makes sure the flips did reach the checks: if no round were refused, the loop would have
    // tested the reader alone.
    EXPECT_GT(refused, 0);
    EXPECT_EQ(refused + accepted, 600);
    // Accepted rounds were applied to the user in memory, and even those must leave the save on
    // disk as it was.
    EXPECT_EQ(OnDisk("dat100"), goodText);
}

TEST_F(SaveCorruptionTest, EveryTruncationIsRefused)
{
    // Cutting into the checksum trailer only is covered with the checksum.
    const Bytes sealed = GoodBytes();
    const Bytes good(sealed.begin(), sealed.end() - engine::checksum::TRAILER_BYTES);
    // Tries each shorter length from an empty buffer up to one byte less than the whole; the full
    // length is left out because nothing is cut there.
    for (size_t keep = 0; keep < good.size(); ++keep) {
        const std::string text = Encode(Bytes(good.begin(), good.begin() + static_cast<long>(keep)));
        EXPECT_FALSE(SAVELOAD_100::Verify(text).ok) << keep << " of " << good.size() << " bytes";
    }
}

} // namespace
