#pragma once
// The `codes` table: transfer codes (made by "save", one use, for moving a
// game to another device) and rebirth codes (made by an administrator for a
// save kept at a rebirth). A code is a bearer secret: it is made from the
// OS CSPRNG, shown once to whoever asked for it, and kept only as its
// SHA-256, so the table can recognise a typed code but never reveal one.
// Every call runs inside the caller's transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class Database;

enum class CodeKind { TRANSFER, REBIRTH };

struct CodeRecord {
    std::string codeHash;
    CodeKind kind = CodeKind::TRANSFER;
    std::string uid;
    std::string data;
    int64_t ver = 0;
    int64_t createdAt = 0;
    int64_t expiresAt = 0;
    std::optional<int64_t> usedAt;
    // The device that loaded a transfer code; "load_used" binds the account
    // to it.
    std::optional<std::string> pendingDid;
    std::string pendingDmodel;
    // SHA-256 of the account secret that device presented at "load", if any.
    std::optional<std::string> pendingRequester;
};

struct IssuedRebirthCode {
    int64_t rebirthId = 0;
    int64_t at = 0;
    int64_t stage = 0;
    std::string code;
};

class TransferCodes {
public:
    // No look-alikes: no 0/O, 1/I/L. 31 symbols, 10 of them: about 49 bits.
    static constexpr std::string_view ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    static constexpr size_t CODE_LENGTH = 10;
    // `settings` key: the lifetime of a new code in seconds.
    static constexpr const char* KEY_CODE_LIFETIME = "code_lifetime_seconds";
    static constexpr int64_t DEFAULT_LIFETIME_SECONDS = 7 * 86400;
    // Rebirth saves kept per account; older ones are dropped with their codes.
    static constexpr int64_t KEPT_REBIRTHS = 10;

    TransferCodes(Database& db, int64_t now) : m_db(db), m_now(now) {}

    // A fresh random code from ALPHABET (not stored).
    static std::string NewCode();
    // The typed code in its stored spelling (ASCII upper case), or nothing
    // when it cannot be a code at all.
    static std::optional<std::string> Normalize(std::string_view typed);

    // Stores the save under a new transfer code and returns the code. Earlier
    // unused transfer codes of the account end, so one upload is live at most.
    std::string IssueTransfer(const std::string& uid, const std::string& data, int64_t ver);
    // A new rebirth code for each kept rebirth save of the account, newest
    // first; any code issued before for those saves ends.
    std::vector<IssuedRebirthCode> IssueRebirthCodes(const std::string& uid);

    std::optional<CodeRecord> Find(std::string_view typedCode);
    void RecordPendingDevice(const std::string& codeHash, const std::string& did, const std::string& dmodel,
                             const std::optional<std::string>& requesterHash);
    // Marks the code used and drops its copy of the save.
    void MarkUsed(const std::string& codeHash);

    int64_t Lifetime();

private:
    // Inserts a row under a code not in use yet; returns the code.
    std::string Insert(CodeKind kind, const std::string& uid, const std::string& data, int64_t ver,
                       std::optional<int64_t> rebirthId);

    Database& m_db;
    int64_t m_now;
};

} // namespace backend
