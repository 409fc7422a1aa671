/*
 * Issues, looks up and retires the codes that stand for a stored save. Insert draws a code, stores
 * its hash beside the save and returns the plain text, which cannot be read back from the table
 * later. Find takes the typed text the other way, through Normalize and the same hash, to the row.
 * RecordPendingDevice and MarkUsed then address that row by the hash Find returned.
 */
#include "backend/TransferCodes.h"

#include "backend/Database.h"
#include "backend/SecureRandom.h"
#include "backend/SettingsStore.h"
#include "backend/Sha256.h"

#include <charconv>

namespace backend {

namespace {
// Find compares against "rebirth", and the DELETE statements spell both words out, so change them
// together.
const char* KindText(CodeKind kind) { return kind == CodeKind::REBIRTH ? "rebirth" : "transfer"; }

bool CodeHashTaken(Database& db, const std::string& hash)
{
    auto st = db.Prepare("SELECT 1 FROM codes WHERE code_hash = ?1");
    st.Bind(1, hash);
    return st.Step();
}
} // namespace

std::string TransferCodes::NewCode()
{
    // Rejection sampling keeps every symbol equally likely: 248 = 8 x 31.
    constexpr unsigned LIMIT = 256 - 256 % ALPHABET.size();
    std::string code;
    // Dropped bytes can leave a batch short, so more batches are drawn until the code is full.
    while (code.size() < CODE_LENGTH) {
        for (unsigned char b : SecureRandom::Bytes(CODE_LENGTH)) {
            // Bytes 248 to 255 are dropped because they would give the first eight symbols a ninth
            // chance. Byte 247 gives index 30, the last symbol.
            if (b < LIMIT && code.size() < CODE_LENGTH)
                code.push_back(ALPHABET[b % ALPHABET.size()]);
        }
    }
    return code;
}

std::optional<std::string> TransferCodes::Normalize(std::string_view typed)
{
    // The length must match exactly, so a code typed with extra spaces or dashes is refused.
    if (typed.size() != CODE_LENGTH)
        return std::nullopt;
    std::string code;
    code.reserve(typed.size());
    for (char c : typed) {
        // Only a to z are raised, independent of locale. The hash is taken over this form, so both
        // cases find the same row.
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (ALPHABET.find(upper) == std::string_view::npos)
            return std::nullopt;
        code.push_back(upper);
    }
    return code;
}

int64_t TransferCodes::Lifetime()
{
    const auto text = SettingsStore(m_db).Get(KEY_CODE_LIFETIME);
    int64_t seconds = 0;
    if (text) {
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seconds);
        // The whole text must be a positive number: "3600" counts, while "3600s", "0", "-5" or an
        // overflowing value falls back to the default.
        if (ec == std::errc() && end == text->data() + text->size() && seconds > 0)
            return seconds;
    }
    return DEFAULT_LIFETIME_SECONDS;
}

std::string TransferCodes::Insert(CodeKind kind, const std::string& uid, const std::string& data, int64_t ver,
                                  std::optional<int64_t> rebirthId)
{
    std::string code;
    std::string hash;
    // Used and expired rows count as taken too, since code_hash is the primary key and a repeat
    // would make the insert throw.
    do {
        code = NewCode();
        hash = Sha256::Hex(code);
    } while (CodeHashTaken(m_db, hash));
    auto st = m_db.Prepare(
        "INSERT INTO codes(code_hash, kind, uid, data, ver, created_at, expires_at, rebirth_id)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    st.Bind(1, hash).Bind(2, KindText(kind)).Bind(3, uid).Bind(4, data).Bind(5, ver).Bind(6, m_now);
    // The expiry is fixed here, so a later change of the lifetime setting affects new codes only.
    st.Bind(7, m_now + Lifetime());
    if (rebirthId)
        st.Bind(8, *rebirthId);
    else
        st.BindNull(8);
    st.Run();
    return code;
}

std::string TransferCodes::IssueTransfer(const std::string& uid, const std::string& data, int64_t ver)
{
    // An account has at most one unused transfer code: a new one ends the old. Used rows stay.
    auto ended = m_db.Prepare("DELETE FROM codes WHERE uid = ?1 AND kind = 'transfer' AND used_at IS NULL");
    ended.Bind(1, uid);
    ended.Run();
    return Insert(CodeKind::TRANSFER, uid, data, ver, std::nullopt);
}

std::vector<IssuedRebirthCode> TransferCodes::IssueRebirthCodes(const std::string& uid)
{
    // Rebirth codes go whether used or not. Their plain text was never stored, so they cannot be
    // shown again and fresh ones replace them.
    auto dropped = m_db.Prepare("DELETE FROM codes WHERE uid = ?1 AND kind = 'rebirth'");
    dropped.Bind(1, uid);
    dropped.Run();

    std::vector<IssuedRebirthCode> issued;
    // Newest first, at most KEPT_REBIRTHS saves; an account without any gets an empty list.
    auto saves = m_db.Prepare(
        "SELECT id, at, stage, data, ver FROM rebirths WHERE uid = ?1 ORDER BY id DESC LIMIT ?2");
    saves.Bind(1, uid).Bind(2, KEPT_REBIRTHS);
    struct Save {
        IssuedRebirthCode entry;
        std::string data;
        int64_t ver;
    };
    std::vector<Save> rows;
    // The select runs to its end before Insert starts writing. The code field stays empty until
    // then.
    while (saves.Step())
        rows.push_back({{saves.Int(0), saves.Int(1), saves.Int(2), {}}, saves.Text(3), saves.Int(4)});
    for (auto& row : rows) {
        row.entry.code = Insert(CodeKind::REBIRTH, uid, row.data, row.ver, row.entry.rebirthId);
        issued.push_back(std::move(row.entry));
    }
    return issued;
}

// Reports used and expired codes as well, so the caller must check usedAt and expiresAt itself.
// Nullopt covers both malformed text and an unknown code.
std::optional<CodeRecord> TransferCodes::Find(std::string_view typedCode)
{
    const auto code = Normalize(typedCode);
    if (!code)
        return std::nullopt;
    auto st = m_db.Prepare(
        "SELECT code_hash, kind, uid, data, ver, created_at, expires_at, used_at, pending_did, pending_dmodel,"
        " pending_requester FROM codes WHERE code_hash = ?1");
    st.Bind(1, Sha256::Hex(*code));
    if (!st.Step())
        return std::nullopt;
    CodeRecord r;
    r.codeHash = st.Text(0);
    r.kind = st.Text(1) == "rebirth" ? CodeKind::REBIRTH : CodeKind::TRANSFER;
    r.uid = st.Text(2);
    r.data = st.Text(3);
    r.ver = st.Int(4);
    r.createdAt = st.Int(5);
    r.expiresAt = st.Int(6);
    if (!st.IsNull(7))
        r.usedAt = st.Int(7);
    if (!st.IsNull(8))
        r.pendingDid = st.Text(8);
    // Read without a null test: Text turns NULL into an empty string, so pendingDid is what shows
    // whether a device is waiting.
    r.pendingDmodel = st.Text(9);
    if (!st.IsNull(10))
        r.pendingRequester = st.Text(10);
    return r;
}

void TransferCodes::RecordPendingDevice(const std::string& codeHash, const std::string& did,
                                        const std::string& dmodel, const std::optional<std::string>& requesterHash)
{
    // A later request overwrites the earlier one, so a code holds one pending device at a time. An
    // unknown hash changes nothing and raises no error.
    auto st = m_db.Prepare(
        "UPDATE codes SET pending_did = ?2, pending_dmodel = ?3, pending_requester = ?4 WHERE code_hash = ?1");
    st.Bind(1, codeHash).Bind(2, did).Bind(3, dmodel);
    if (requesterHash)
        st.Bind(4, *requesterHash);
    else
        st.BindNull(4);
    st.Run();
}

void TransferCodes::MarkUsed(const std::string& codeHash)
{
    // The row stays so that Find can still tell a used code from an unknown one, while the save it
    // carried is dropped. The data column is NOT NULL, hence the empty string.
    auto st = m_db.Prepare("UPDATE codes SET used_at = ?2, data = '' WHERE code_hash = ?1");
    st.Bind(1, codeHash).Bind(2, m_now);
    st.Run();
}

} // namespace backend
