/*
 * Gives each test its own backend over a real SQLite file, which a second connection can read
 * while the backend runs. Requests pass through `devices`, which keeps the secret of each device
 * between calls, and the helpers follow the path of a transfer: Register, Upload, Load, then
 * LoadUsed. The backend reads `now` through a callback, so a test ages codes and failures by
 * adding seconds and does not wait.
 */
#pragma once
// A backend on a temporary database file, so a test can also look into the
// tables, with a clock the test moves and helpers for save uploads.
#include "backend/Backend.h"
#include "backend/Database.h"
#include "backend/SaveDataCheck.h"
#include "ClientDevices.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace backend::testing {

class TransferFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;
    static constexpr const char* PHONE = "device-a";
    static constexpr const char* NEW_PHONE = "device-b";

    // The process id and the test's name keep parallel runs off each other's files. The members
    // are initialised before the body runs, so the clock callback finds `now` already set.
    TransferFixture()
        : path(std::filesystem::temp_directory_path() /
               ("zu-transfer-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite"))
    {
        // A run that was cut short may have left a file under the same name, and its rows would
        // spoil the counts.
        RemoveFiles();
        backend = std::make_unique<Backend>(BackendOptions{path.string(), [this] { return now; }});
    }
    ~TransferFixture() override
    {
        // The backend goes first, so that it no longer uses the files when they are removed.
        backend.reset();
        RemoveFiles();
    }

    json Call(const std::string& function, const json& request) { return devices.Call(*backend, function, request); }
    json Start(const json& request) { return Call("zaff_start_new", request); }
    json Saveload(const json& request) { return Call("zaff_saveload", request); }

    std::string Register(const std::string& did = PHONE)
    {
        // "100000" is just the id sent along; the account's real uid is the one in the reply.
        const json reply = Start({{"method", "start_first"}, {"utc", now}, {"uid", "100000"}, {"did", did}});
        EXPECT_EQ(reply["result"], 1);
        return reply.value("uid", "");
    }
    json StartOn(const std::string& uid, const std::string& did)
    {
        return Start({{"method", "start"}, {"uid", uid}, {"did", did}, {"pre_check", 1}});
    }

    // A buffer that passes the server's checks: root offset, "SAVE", then
    // `size` - 8 bytes of a pattern depending on `seed`.
    static std::vector<uint8_t> SaveBytes(size_t size = 200, uint8_t seed = 1)
    {
        std::vector<uint8_t> bytes(size);
        // The root offset is four bytes, lowest first; the other three are zero from the vector.
        // `size` must be at least 8 to hold the offset and the identifier.
        bytes[0] = 12;
        for (size_t i = 0; i < 4; ++i)
            bytes[4 + i] = static_cast<uint8_t>(SaveDataCheck::FILE_IDENTIFIER[i]);
        for (size_t i = 8; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i * 31 + seed);
        return bytes;
    }
    static std::string Base64(const std::vector<uint8_t>& bytes)
    {
        static constexpr char symbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        for (size_t i = 0; i < bytes.size(); i += 3) {
            const size_t n = std::min<size_t>(3, bytes.size() - i);
            uint32_t v = uint32_t{bytes[i]} << 16;
            if (n > 1)
                v |= uint32_t{bytes[i + 1]} << 8;
            if (n > 2)
                v |= bytes[i + 2];
            // A group of n bytes gives n + 1 symbols and is filled up with '='. 200 bytes leave a
            // last group of 2, so three symbols and one '=', 268 characters in all. The absent
            // bytes count as zero, which keeps the spare bits zero.
            for (size_t k = 0; k < 4; ++k)
                out.push_back(k <= n ? symbols[(v >> (18 - 6 * k)) & 63] : '=');
        }
        return out;
    }
    static std::string SaveText(uint8_t seed = 1) { return Base64(SaveBytes(200, seed)); }

    // Returns the reply unchecked, for refused uploads too; UploadCode is for tests that need a
    // working code.
    json Upload(const std::string& uid, const std::string& data, const json& ver = 100)
    {
        return Saveload({{"method", "save"}, {"uid", uid}, {"data", data}, {"ver", ver}});
    }
    // Uploads a sound save and returns its code.
    std::string UploadCode(const std::string& uid, const std::string& data)
    {
        const json reply = Upload(uid, data);
        EXPECT_EQ(reply["result"], 1) << reply;
        return reply.value("code", "");
    }
    // Defaults to the same device as LoadUsed, because the server hands the account only to the
    // device that loaded the code.
    json Load(const std::string& code, const std::string& did = NEW_PHONE, const std::string& dmodel = "Pixel 9")
    {
        return Saveload({{"method", "load"}, {"code", code}, {"did", did}, {"pre_check", 1}, {"dmodel", dmodel}});
    }
    // These two name no device; `device` is the one asking.
    json LoadUsed(const std::string& code, const std::string& device = NEW_PHONE)
    {
        return devices.Call(*backend, "zaff_saveload", {{"method", "load_used"}, {"code", code}}, device);
    }
    json LoadRebirth(const std::string& code, const std::string& device = PHONE)
    {
        return devices.Call(*backend, "zaff_saveload", {{"method", "load_rebirth"}, {"code", code}}, device);
    }

    // Reads the database as another connection would.
    int64_t CountRows(const std::string& table)
    {
        // A new connection for each call sees just what the backend has committed. The table name
        // becomes part of the SQL text.
        Database db(path.string());
        auto st = db.Prepare("SELECT COUNT(*) FROM " + table);
        // -1 cannot be a real count, so a read without a row never passes for an empty table.
        return st.Step() ? st.Int(0) : -1;
    }

    void RemoveFiles()
    {
        // SQLite may keep the "-wal" and "-shm" files beside the database; removing one that does
        // not exist is no error.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }

    int64_t now = 1'700'000'000;
    std::filesystem::path path;
    std::unique_ptr<Backend> backend;
    ClientDevices devices;
};

} // namespace backend::testing
