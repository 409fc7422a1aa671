/*
 * Runs a backend and a league administrator on one database file and wraps the client's requests
 * in short helpers. A test registers a player first, which records the device that later requests
 * are sent with, then enters a deck, matches, starts a battle and ends it. Both services read the
 * same clock member, so a test lets time pass by adding to it.
 */
#pragma once
// The league service on a temporary database file shared with its
// administrator (as `zubackend` and `zubackend admin` share it), players who
// enter with a deck, and a clock the test moves.
#include "backend/Backend.h"
#include "backend/GiftAdmin.h"
#include "backend/pvp/PvpAdmin.h"
#include "ClientDevices.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace backend::testing {

class PvpFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;
    static constexpr const char* DEFAULT_ID = "100000";

    // The clock functions capture the fixture and read this on each call, so a change reaches the
    // backend and the administrators without rebuilding them.
    int64_t now = 1'700'000'000;
    std::filesystem::path path;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<PvpAdmin> leagues;
    ClientDevices devices;

    // The process id and the test's name make up the file name, so tests run in parallel processes
    // do not share a database.
    explicit PvpFixture(std::shared_ptr<const PvpCatalogue> catalogue = nullptr)
        : path(std::filesystem::temp_directory_path() /
               ("zu-pvp-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite"))
    {
        // A run that was broken off may have left a file of this name, whose accounts and leagues
        // would spoil the new test.
        RemoveFiles();
        BackendOptions options{path.string(), [this] { return now; }};
        options.pvpCatalogue = std::move(catalogue);
        backend = std::make_unique<Backend>(std::move(options));
        leagues = std::make_unique<PvpAdmin>(path.string(), [this] { return now; });
    }
    ~PvpFixture() override
    {
        // Members are destroyed only after this body, so both services are ended by hand here;
        // otherwise they would still be using the files being removed.
        leagues.reset();
        backend.reset();
        RemoveFiles();
    }
    void RemoveFiles()
    {
        // SQLite in WAL mode keeps these two files beside the database. Removing a file that does
        // not exist is no error.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }

    json Pvp(const json& request) { return devices.Call(*backend, "zaff_pvp_new", request); }
    json Start(const json& request) { return devices.Call(*backend, "zaff_start_new", request); }

    // A new account on its own device; the device id is "phone-" + name.
    std::string Register(const std::string& name)
    {
        // Sending DEFAULT_ID asks for a new account; the uid to use from then on comes back in the
        // reply.
        const json reply = Start({{"method", "start_first"}, {"utc", now},          {"uid", DEFAULT_ID},
                                  {"platform", "android"},  {"did", Did(name)},     {"platform_id", nullptr},
                                  {"major_ver", 1},         {"minor_ver", 0},       {"nation", "KR"}});
        EXPECT_EQ(reply["result"], 1);
        const std::string uid = reply.value("uid", "");
        // Must be filled before Enter, AddDia or ServerDia is used for this uid: they look it up
        // with [], which yields an empty device id for an unknown one.
        didOf[uid] = Did(name);
        EXPECT_EQ(Start({{"method", "change_name"}, {"uid", uid}, {"nickname", name}})["result"], 1);
        return uid;
    }
    static std::string Did(const std::string& name) { return "phone-" + name; }

    // Takes the device and every deck part as arguments, so a test can send an upload that differs
    // from the usual one in a single field.
    static json EnterRequest(const std::string& uid, const std::string& did, const std::string& minions,
                             const std::string& relics = "[]", const std::string& magics = "[]",
                             const std::string& nation = "KR")
    {
        return {{"method", "pvp_enter"}, {"uid", uid},       {"minions", minions}, {"relics", relics},
                {"magics", magics},      {"maxReinforce", 120}, {"did", did},      {"pre_check", 1},
                {"nation", nation},      {"num_shop", R"({"0":0,"1":2})"}};
    }
    json Enter(const std::string& uid, const std::string& minions = "[3:120,17:95]")
    {
        return Pvp(EnterRequest(uid, didOf[uid], minions));
    }
    json Match(const std::string& uid, int num = 0)
    {
        return Pvp({{"method", "pvp_match"}, {"uid", uid}, {"num", num}, {"is_force_change", false}});
    }
    // A change of opponent on demand is a paid request, so it carries the dia fields with a price
    // of 3.
    json ForcedMatch(const std::string& uid, int num = 0)
    {
        json req = {{"method", "pvp_match"}, {"uid", uid}, {"num", num}, {"is_force_change", true}};
        AddDia(req, uid, 3);
        return Pvp(req);
    }
    json StartBattle(const std::string& uid) { return Pvp({{"method", "pvp_start"}, {"uid", uid}}); }
    // Without an eid the request names no opponent. With one it also claims a name, ground and
    // rating that are made up, so a test passes only if the server goes by its own record of the
    // battle.
    json End(const std::string& uid, bool victory, const std::string& eid = "")
    {
        json req = {{"method", "pvp_end"}, {"uid", uid}};
        if (!eid.empty()) {
            req["eid"] = eid;
            req["ename"] = "whoever";
            req["eground"] = 18;
            req["erating"] = 9999;
        }
        req["victory"] = victory;
        return Pvp(req);
    }
    json FullTicket(const std::string& uid)
    {
        json req = {{"method", "make_full_ticket"}, {"uid", uid}};
        AddDia(req, uid, 150);
        return Pvp(req);
    }
    json List(const std::string& method, const std::string& uid) { return Pvp({{"method", method}, {"uid", uid}}); }

    // Adds the device and the dia fields that paid and confirming requests need. The client's own
    // dia and dum_dia are 0, so what can be spent is what the server has counted.
    void AddDia(json& req, const std::string& uid, int64_t use, int64_t add = 0)
    {
        req["did"] = didOf[uid];
        req["pre_check"] = 1;
        req["use_dia"] = use;
        req["add_dia"] = add;
        req["dia"] = 0;
        req["dum_dia"] = 0;
        req["dia_trace"] = "d0";
    }
    json AddDiaRequest(const std::string& uid, int64_t add)
    {
        json req = {{"method", "add_dia"}, {"uid", uid}};
        AddDia(req, uid, 0, add);
        return Start(req);
    }
    // The server's count, from a start-up.
    int64_t ServerDia(const std::string& uid)
    {
        return Start({{"method", "start_first"}, {"utc", now},          {"uid", uid},       {"platform", "android"},
                      {"did", didOf[uid]},      {"platform_id", nullptr}, {"major_ver", 1}, {"minor_ver", 0},
                      {"nation", "KR"}})["server_dia"];
    }
    // Dia by mail, taken: the way a test gives a player more to spend.
    void Gift(const std::string& uid, int64_t dia)
    {
        MailDraft draft;
        draft.r0Token = 2;
        draft.r0Value = dia;
        // The administrator lives only for this statement; the mail reaches the backend through
        // the shared file.
        ASSERT_TRUE(GiftAdmin(path.string(), [this] { return now; }).SendMail(uid, draft).ok);
        const json mails = Start({{"method", "get_msg"}, {"uid", uid}});
        std::string ids;
        for (const auto& m : mails["msgs"])
            ids += (ids.empty() ? "" : ",") + m["msgid"].get<std::string>();
        Start({{"method", "take_msg"}, {"uid", uid}, {"msgids", ids}});
    }

    // Device id by uid, written by Register.
    std::map<std::string, std::string> didOf;
};

} // namespace backend::testing
