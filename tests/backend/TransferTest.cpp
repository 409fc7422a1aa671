/*
 * Follows a save from one device to another: an upload yields a code, "load" hands out the save
 * and notes the loading device, and "load_used" spends the code and moves the account. Around this
 * path the tests check how codes end, how wrong guesses are counted, which uploads are refused and
 * what the database keeps. Most use the fixture's direct calls; the last repeats the transfer over
 * HTTP. The order of load and "load_used" matters throughout, since the second is refused without
 * the first.
 */
#include "TransferFixture.h"

#include "backend/BackendHttpServer.h"
#include "backend/Sha256.h"
#include "backend/TransferCodes.h"
#include "engine/Checksum.h"
#include "backend/methods/TransferAttemptLimit.h"

#include <fstream>
#include <httplib.h>
#include <iterator>
#include <map>
#include <set>

namespace backend::testing {
namespace {

using TransferTest = TransferFixture;

// Checks the length and the symbols only, so a code of the right form may still be one the server
// does not know.
bool IsCodeSpelling(const std::string& code)
{
    if (code.size() != TransferCodes::CODE_LENGTH)
        return false;
    for (char c : code) {
        if (TransferCodes::ALPHABET.find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

// Needs no backend, so it is a plain TEST without the fixture.
TEST(TransferCodesTest, NewCodesUseEveryUnambiguousSymbolAndNoLookAlike)
{
    EXPECT_EQ(TransferCodes::ALPHABET.find_first_of("0O1IL"), std::string_view::npos);
    std::set<char> seen;
    std::set<std::string> codes;
    for (int i = 0; i < 1000; ++i) {
        const std::string code = TransferCodes::NewCode();
        ASSERT_TRUE(IsCodeSpelling(code)) << code;
        seen.insert(code.begin(), code.end());
        codes.insert(code);
    }
    // 10,000 draws leave no symbol out unless the draw is biased or clipped.
    EXPECT_EQ(seen.size(), TransferCodes::ALPHABET.size());
    // 1000 codes form 499,500 pairs; a repeat would mean that far fewer codes are drawn than their
    // length allows.
    EXPECT_EQ(codes.size(), 1000u);
}

TEST_F(TransferTest, UploadGivesACodeThatLoadsTheSameSaveOnAnotherDevice)
{
    const std::string uid = Register();
    const std::string data = SaveText();
    json saved = Upload(uid, data);
    EXPECT_EQ(saved["method"], "save");
    EXPECT_EQ(saved["result"], 1);
    const std::string code = saved.value("code", "");
    EXPECT_TRUE(IsCodeSpelling(code)) << code;
    // Another account with another save must get another code.
    EXPECT_NE(UploadCode(Register("other-phone"), SaveText(2)), code);

    // Players may type the code in lower case. The reply below still carries the upper-case
    // spelling that the upload gave out.
    std::string typed = code;
    for (char& c : typed)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    json loaded = Load(typed);
    EXPECT_EQ(loaded["method"], "load");
    EXPECT_EQ(loaded["result"], 1);
    // The text comes back character for character, not merely as an equal save.
    EXPECT_EQ(loaded["data"], data);
    EXPECT_EQ(loaded["ver"], 100);
    EXPECT_EQ(loaded["code"], code);
    EXPECT_FALSE(loaded.contains("bfbca695"));
}

TEST_F(TransferTest, LoadUsedSpendsTheCodeAndMovesTheAccountToTheLoadingDevice)
{
    const std::string uid = Register();
    const std::string code = UploadCode(uid, SaveText());
    // The new device starts as a new player first, as the game does.
    Register(NEW_PHONE);
    // Stops here on failure, because without a load "load_used" would be refused for another
    // reason.
    ASSERT_EQ(Load(code)["result"], 1);
    // Loading alone moves nothing: the old device still plays.
    EXPECT_EQ(StartOn(uid, PHONE)["method"], "startstart");

    json used = LoadUsed(code);
    EXPECT_EQ(used["method"], "load_used");
    EXPECT_EQ(used["result"], 1);

    json old = StartOn(uid, PHONE);
    EXPECT_EQ(old["method"], "not_matching_did");
    // The model was sent with "load" and not with "load_used", so the server must keep it between
    // the two requests to tell the old device where the account went.
    EXPECT_EQ(old["dmodel"], "Pixel 9");
    EXPECT_EQ(StartOn(uid, NEW_PHONE)["method"], "startstart");

    // Both requests are made before the loop body runs. They come from the device that now owns
    // the account, and even it cannot use the code twice.
    for (json again : {Load(code), LoadUsed(code)}) {
        EXPECT_EQ(again["result"], 0);
        EXPECT_EQ(again["errorCode"], "code_used");
        EXPECT_FALSE(again.contains("data"));
    }
}

TEST_F(TransferTest, LoadUsedWithoutALoadFirstMovesNothing)
{
    const std::string uid = Register();
    const std::string code = UploadCode(uid, SaveText());
    EXPECT_EQ(LoadUsed(code)["errorCode"], "not_loaded");
    EXPECT_EQ(StartOn(uid, PHONE)["method"], "startstart");
    // The refused "load_used" did not spend the code.
    EXPECT_EQ(Load(code)["result"], 1);
}

TEST_F(TransferTest, ANewUploadEndsTheAccountsEarlierCode)
{
    const std::string uid = Register();
    const std::string first = UploadCode(uid, SaveText(1));
    const std::string second = UploadCode(uid, SaveText(2));
    // The replaced code answers like one that never existed, not like a used or expired one.
    EXPECT_EQ(Load(first)["errorCode"], "not_exist_code");
    EXPECT_EQ(Load(second)["data"], SaveText(2));
}

TEST_F(TransferTest, UnknownOrMalformedCodesAreNotFound)
{
    const std::string uid = Register();
    const std::string code = UploadCode(uid, SaveText());
    std::string other = code;
    // Changes the first symbol whatever it was, so the result differs from the only code in the
    // database.
    other[0] = other[0] == 'A' ? 'B' : 'A';
    // In order: a wrong symbol, one too few, one too many, look-alike symbols, a space in place of
    // a symbol at the right length, and nothing at all.
    for (const std::string& typed : {other, code.substr(1), code + "A", std::string("O0I1LO0I1L"),
                                     std::string(" ") + code.substr(1), std::string()}) {
        // Each spelling comes from its own device, so the failure count of a device cannot reach
        // its cap and change the answer.
        json reply = Load(typed, "device-" + typed);
        EXPECT_EQ(reply["method"], "load") << typed;
        EXPECT_EQ(reply["result"], 0) << typed;
        EXPECT_EQ(reply["errorCode"], "not_exist_code") << typed;
        EXPECT_FALSE(reply.contains("data")) << typed;
    }
    // A request without a device, or with a number as its code, is malformed and gets
    // "bad_request" and not "not_exist_code".
    EXPECT_EQ(Saveload({{"method", "load"}, {"code", code}, {"pre_check", 1}})["errorCode"], "bad_request");
    EXPECT_EQ(Saveload({{"method", "load"}, {"code", 12345}, {"did", "d"}})["errorCode"], "bad_request");
    // The failed attempts have neither spent nor blocked the real code.
    EXPECT_EQ(Load(code)["result"], 1);
}

TEST_F(TransferTest, ACodeExpiresAfterItsLifetime)
{
    const std::string uid = Register();
    const std::string code = UploadCode(uid, SaveText());
    Register(NEW_PHONE);
    // One second before the end the code still works; at exactly DEFAULT_LIFETIME_SECONDS it is
    // refused.
    now += TransferCodes::DEFAULT_LIFETIME_SECONDS - 1;
    // This load also lets the later "load_used" fail for its age and not with "not_loaded".
    ASSERT_EQ(Load(code)["result"], 1);
    now += 1;
    for (json reply : {Load(code), LoadUsed(code)}) {
        EXPECT_EQ(reply["result"], 0);
        EXPECT_EQ(reply["errorCode"], "code_expired");
        EXPECT_FALSE(reply.contains("data"));
    }
    // The account was not moved by the late "load_used".
    EXPECT_EQ(StartOn(uid, PHONE)["method"], "startstart");
}

TEST_F(TransferTest, FailedLookupsFromOneDeviceAreCappedForAnHour)
{
    const std::string uid = Register();
    const std::string code = UploadCode(uid, SaveText());
    for (int i = 0; i < TransferAttemptLimit::MAX_FAILURES; ++i)
        ASSERT_EQ(Load("ABCDEFGH23", "guesser")["errorCode"], "not_exist_code") << i;

    // Now even the right code is refused for that device, not for others.
    json refused = Load(code, "guesser");
    // The cap is checked before the code is looked at, so the reply does not reveal that this
    // guess was right.
    EXPECT_EQ(refused["result"], 0);
    EXPECT_EQ(refused["errorCode"], "too_many_attempts");
    EXPECT_FALSE(refused.contains("data"));
    EXPECT_EQ(Load(code, "honest")["result"], 1);

    // The failures all happened at one clock time and stop counting when exactly WINDOW_SECONDS
    // have passed.
    now += TransferAttemptLimit::WINDOW_SECONDS;
    EXPECT_EQ(Load(code, "guesser")["result"], 1);
}

TEST_F(TransferTest, MadeUpDevicesGuessingNeverLockARealPlayerOutButGetSlowedDown)
{
    const std::string uid = Register();
    const std::string code = UploadCode(uid, SaveText());
    // 20 made-up devices, 10 guesses each: every one at its own cap.
    for (int d = 0; d < 20; ++d) {
        for (int i = 0; i < TransferAttemptLimit::MAX_FAILURES; ++i)
            ASSERT_EQ(Load("ABCDEFGH23", "made-up-" + std::to_string(d))["errorCode"], "not_exist_code");
        EXPECT_EQ(Load("ABCDEFGH23", "made-up-" + std::to_string(d))["errorCode"], "too_many_attempts");
    }
    // Guards the premise of the rest: 200 failures must be enough to reach the slowdown. If the
    // constants change, the test stops here and not at a puzzling delay.
    ASSERT_GE(20 * TransferAttemptLimit::MAX_FAILURES, TransferAttemptLimit::SLOWDOWN_AFTER);

    // A further miss is answered late; a real player's code loads at once.
    const auto Serve = [&](const std::string& typed, const std::string& did) {
        // Calls Serve directly, since the json that the fixture's helpers return does not carry
        // the delay.
        return backend->Serve("zaff_saveload",
                              json{{"method", "load"}, {"code", typed}, {"did", did}, {"pre_check", 1}}.dump(), "");
    };
    // A device not used before, so its own cap plays no part and only the total over all devices
    // slows it down.
    const BackendReply miss = Serve("ABCDEFGH23", "made-up-20");
    EXPECT_EQ(json::parse(miss.json)["errorCode"], "not_exist_code");
    // The delay is read from the reply as a value, so the test itself need not wait for it.
    EXPECT_EQ(miss.delay, TransferAttemptLimit::SLOWDOWN_DELAY);
    Register(NEW_PHONE);
    const BackendReply hit = Serve(code, NEW_PHONE);
    EXPECT_EQ(json::parse(hit.json)["result"], 1);
    // Even with the total over the limit, a hit is not delayed.
    EXPECT_EQ(hit.delay.count(), 0);

    // Once the failures age out, misses are answered at once again.
    now += TransferAttemptLimit::WINDOW_SECONDS;
    EXPECT_EQ(Serve("ABCDEFGH23", "made-up-21").delay.count(), 0);
    // Only the last miss is left: failures that aged out are deleted from the table and not merely
    // skipped in the count.
    EXPECT_EQ(CountRows("code_attempts"), 1);
}

TEST_F(TransferTest, OnlyTheDeviceThatLoadedTheCodeGetsTheAccountByLoadUsed)
{
    const std::string uid = Register();
    const std::string code = UploadCode(uid, SaveText());
    Register(NEW_PHONE);
    Register("stranger");
    // No load yet: nobody can take the account over.
    EXPECT_EQ(LoadUsed(code, NEW_PHONE)["errorCode"], "not_loaded");
    ASSERT_EQ(Load(code, NEW_PHONE)["result"], 1);

    // A caller without a secret and another account's device get nothing;
    // failures of others never block the loading device.
    EXPECT_EQ(LoadUsed(code, "no-secret")["errorCode"], "not_loaded");
    // Kept for comparison, to show that refused claims do not hand the stranger a new secret.
    const std::string strangerSecret = devices.SecretOf("stranger");
    for (int i = 0; i < TransferAttemptLimit::MAX_FAILURES; ++i)
        EXPECT_EQ(LoadUsed(code, "stranger")["errorCode"], "not_loaded") << i;
    // Failed "load_used" requests count towards the device's cap as failed loads do.
    EXPECT_EQ(LoadUsed(code, "stranger")["errorCode"], "too_many_attempts");
    EXPECT_EQ(devices.SecretOf("stranger"), strangerSecret);
    // 250 more misses bring the total well past the slowdown, while the loading device's own count
    // stays under its cap.
    for (int d = 0; d < 25; ++d) {
        for (int i = 0; i < TransferAttemptLimit::MAX_FAILURES; ++i)
            Load("ABCDEFGH23", "made-up-" + std::to_string(d));
    }

    const std::string before = devices.SecretOf(NEW_PHONE);
    EXPECT_EQ(LoadUsed(code, NEW_PHONE)["result"], 1);
    // The move hands the device a new secret, and the start below works only if the device
    // presents that one.
    EXPECT_NE(devices.SecretOf(NEW_PHONE), before);
    EXPECT_EQ(StartOn(uid, NEW_PHONE)["method"], "startstart");
    EXPECT_EQ(StartOn(uid, PHONE)["method"], "not_matching_did");
}

TEST_F(TransferTest, CorruptOrOversizedUploadsAnswerWrongDataAndStoreNothing)
{
    const std::string uid = Register();
    const std::string good = SaveText();
    // Replaces bytes 4 to 7 and leaves the root offset and the pattern intact, so the identifier
    // is the only fault. `id` must have at least four characters.
    auto withIdentifier = [](const char* id) {
        auto bytes = SaveBytes();
        std::copy(id, id + 4, bytes.begin() + 4);
        return Base64(bytes);
    };
    // A root of 40 in a buffer of 40 bytes points just past the last valid position, 39.
    auto withRoot = [](uint8_t root) {
        auto bytes = SaveBytes(40);
        bytes[0] = root;
        return Base64(bytes);
    };
    // 200 bytes end in "xxx=": the last symbol's 2 spare bits must be zero,
    // and 'B' (1) sets one.
    std::string badTrailingBits = good;
    // A lenient decoder would drop the spare bits and accept this text, so the case holds only if
    // the server insists on the one proper spelling.
    badTrailingBits[badTrailingBits.size() - 2] = 'B';
    // One byte over the limit; the last upload of this test is exactly at it.
    const std::string oversized = Base64(SaveBytes(SaveDataCheck::MAX_SAVE_BYTES + 1));
    // Sealed as the game seals its saves; one byte changed after sealing.
    const auto sealed = engine::checksum::seal(SaveBytes());
    auto damagedSealed = sealed;
    // Flips one bit in the pattern, past the root offset and the identifier, so nothing but the
    // checksum can notice it.
    damagedSealed[20] ^= 0x10;
    // The oversized save must still fit into a request, with 200 bytes for the other fields.
    // Otherwise the request limit would refuse it and the save check would go untested.
    ASSERT_LT(oversized.size() + 200, Backend::MAX_REQUEST_BYTES);

    struct Case {
        const char* what;
        json data;
        json ver;
    };
    // "line break" and "padding inside" keep the length of 268 characters, still a multiple of
    // four, so a length check alone would not catch them.
    const Case cases[] = {
        {"not Base64", "SAVE data!!", 100},
        {"missing padding", good.substr(0, good.size() - 1), 100},
        {"line break", good.substr(0, 8) + "\n" + good.substr(8, good.size() - 9), 100},
        {"spare bits set", badTrailingBits, 100},
        {"padding inside", good.substr(0, 4) + "=" + good.substr(5), 100},
        {"wrong identifier", withIdentifier("SAVF"), 100},
        {"database file", withIdentifier("ZUDB"), 100},
        {"root outside", withRoot(40), 100},
        {"too short", Base64(std::vector<uint8_t>{12, 0, 0, 0, 'S', 'A', 'V'}), 100},
        {"empty", "", 100},
        {"old version", good, 99},
        {"version as float", good, 100.5},
        {"no version", good, nullptr},
        {"oversized", oversized, 100},
        {"data not a text", json::array({1, 2}), 100},
        {"checksum mismatch", Base64(damagedSealed), 100},
    };
    for (const Case& c : cases) {
        json request = {{"method", "save"}, {"uid", uid}, {"data", c.data}};
        // A null version stands for leaving the field out, not for sending null.
        if (!c.ver.is_null())
            request["ver"] = c.ver;
        json reply = Saveload(request);
        EXPECT_EQ(reply["method"], "save") << c.what;
        EXPECT_EQ(reply["result"], 0) << c.what;
        EXPECT_EQ(reply["errorCode"], "wrong_data") << c.what;
        EXPECT_FALSE(reply.contains("code")) << c.what;
    }
    // Counted once after the loop, so a row stored by any of the refused uploads would show.
    EXPECT_EQ(CountRows("codes"), 0);
    // A sealed save whose checksum holds goes through, and so does the largest allowed.
    EXPECT_EQ(Upload(uid, Base64(sealed))["result"], 1);
    EXPECT_EQ(Upload(uid, Base64(SaveBytes(SaveDataCheck::MAX_SAVE_BYTES)))["result"], 1);
}

TEST_F(TransferTest, UploadsNeedAKnownAccount)
{
    // Refusals that concern the account come under "error_code", while those about a save or a
    // code come under "errorCode".
    EXPECT_EQ(Upload("no-such-uid", SaveText())["error_code"], "no_user");
    EXPECT_EQ(Saveload({{"method", "save"}, {"data", SaveText()}, {"ver", 100}})["error_code"], "bad_request");
    EXPECT_EQ(CountRows("codes"), 0);
}

TEST_F(TransferTest, TheDatabaseKeepsOnlyTheCodesHash)
{
    const std::string uid = Register();
    const std::string code = UploadCode(uid, SaveText());
    ASSERT_EQ(Load(code)["result"], 1);

    Database db(path.string());
    auto st = db.Prepare("SELECT code_hash FROM codes");
    ASSERT_TRUE(st.Step());
    const std::string hash = st.Text(0);
    EXPECT_EQ(hash.size(), 64u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The hash is taken over the upper-case spelling that was handed out, so a typed code must be
    // brought to that form before it is looked up.
    EXPECT_EQ(hash, Sha256::Hex(code));
    // Known digests (the FIPS 180 example and one worked out with sha256sum).
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256::Hex("ABCDEFGH23"), "17190666e16f8d07ca35531be8ac05a695b08ec80bc1ef7303ebf76bba91be49");
    // One upload made exactly one row; loading the code added none.
    EXPECT_FALSE(st.Step());
    // Ends the backend before the raw files are read, so that nothing it still had to write is
    // missed.
    backend.reset();
    // No column of any table, nor the file itself, holds the code's text.
    for (const char* suffix : {"", "-wal"}) {
        // The "-wal" file may not exist; it then reads as empty and holds no code.
        std::ifstream file(path.string() + suffix, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(code), std::string::npos) << suffix;
    }
}

TEST_F(TransferTest, ATransferOverHttp)
{
    constexpr const char* TOKEN = "transfer-test-token";
    BackendHttpServer server(*backend, TOKEN);
    // Port 0 lets the system choose a free one, so parallel runs do not collide.
    const int port = server.Bind(0);
    ASSERT_GT(port, 0);
    ASSERT_TRUE(server.Start());
    httplib::Client client(BackendHttpServer::HOST, port);
    // Sends small packets at once, without which the system may hold them back and slow each
    // request.
    client.set_tcp_nodelay(true);
    client.set_read_timeout(5, 0);
    // Each device presents the secret it holds and keeps a new one handed over.
    std::map<std::string, std::string> secrets = {{PHONE, ""}, {NEW_PHONE, ""}};
    auto post = [&](const std::string& function, const json& request, const std::string& device) {
        httplib::Headers headers = {{"Authorization", std::string("Bearer ") + TOKEN}};
        // A device without a secret sends no header at all, as on its first start.
        if (!secrets[device].empty())
            headers.emplace(BackendHttpServer::SECRET_HEADER, secrets[device]);
        const auto res = client.Post(("/functions/" + function + "/invoke").c_str(), headers, request.dump(),
                                     "application/json");
        EXPECT_TRUE(res);
        EXPECT_EQ(res ? res->status : 0, 200);
        // Kept at once, because the next request of this device must present the newest secret.
        // The first start and "load_used" both hand one over.
        if (res && res->has_header(BackendHttpServer::SECRET_HEADER))
            secrets[device] = res->get_header_value(BackendHttpServer::SECRET_HEADER);
        // After a failed connection the test goes on with a null json, so the checks report it and
        // nothing is read from an empty result.
        return res ? json::parse(res->body) : json();
    };

    const json registered = post("zaff_start_new", {{"method", "start_first"}, {"utc", now}, {"uid", "100000"},
                                                    {"did", PHONE}}, PHONE);
    const std::string uid = registered.value("uid", "");
    ASSERT_FALSE(secrets[PHONE].empty());
    // 100,000 bytes become 133,336 characters, so a body far larger than the other tests' usual
    // save must pass through the server whole.
    const std::string data = Base64(SaveBytes(100'000));
    json saved = post("zaff_saveload", {{"method", "save"}, {"uid", uid}, {"data", data}, {"ver", 100}}, PHONE);
    ASSERT_EQ(saved["result"], 1);
    const std::string code = saved["code"];
    // The new phone first becomes a player of its own, which gives it the secret by which
    // "load_used" knows it as the loading device.
    post("zaff_start_new", {{"method", "start_first"}, {"utc", now}, {"uid", "100000"}, {"did", NEW_PHONE}},
         NEW_PHONE);
    json loaded = post("zaff_saveload", {{"method", "load"}, {"code", code}, {"did", NEW_PHONE},
                                         {"pre_check", 1}, {"dmodel", "Pixel 9"}}, NEW_PHONE);
    EXPECT_EQ(loaded["data"], data);
    EXPECT_EQ(post("zaff_saveload", {{"method", "load_used"}, {"code", code}}, NEW_PHONE)["result"], 1);
    // Uses the secret each device holds by now: the old phone its first one, the new phone the one
    // from the move.
    auto startOn = [&](const std::string& device) {
        return post("zaff_start_new", {{"method", "start"}, {"uid", uid}, {"did", device}, {"pre_check", 1}}, device);
    };
    EXPECT_EQ(startOn(PHONE)["method"], "not_matching_did");
    EXPECT_EQ(startOn(NEW_PHONE)["method"], "startstart");
    // Ends the serving while the backend that the server refers to still exists.
    server.Stop();
}

} // namespace
} // namespace backend::testing
