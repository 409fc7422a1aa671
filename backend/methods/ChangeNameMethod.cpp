/*
 * Changes an account's nickname and answers with a result code and the current name. The new name
 * passes the rules check, then a lookup for other holders, and only then the update.
 */
#include "backend/methods/ChangeNameMethod.h"

#include "backend/AccountStore.h"
#include "backend/Database.h"
#include "backend/DatabaseError.h"
#include "backend/JsonFields.h"
#include "backend/NicknameRules.h"

namespace backend {

namespace {
// The account's own row is left out, so a player can change just the letter case of their name.
bool TakenByOther(Database& db, const std::string& key, const std::string& uid)
{
    auto st = db.Prepare("SELECT 1 FROM accounts WHERE nickname_key = ?1 AND uid <> ?2");
    st.Bind(1, key).Bind(2, uid);
    return st.Step();
}
} // namespace

nlohmann::json ChangeNameMethod::Handle(RequestContext& ctx)
{
    Account& account = *ctx.account;
    // This code stands when the request has no usable nickname text.
    int code = NicknameRules::CHARACTERS_REFUSED;
    if (const auto nickname = JsonFields::Text(ctx.request, "nickname", 1024)) {
        code = NicknameRules::Check(*nickname);
        if (code == NicknameRules::OK) {
            const std::string key = NicknameRules::Key(*nickname);
            if (TakenByOther(ctx.db, key, account.uid)) {
                code = NicknameRules::NAME_TAKEN;
            } else {
                try {
                    AccountStore(ctx.db).UpdateNickname(account.uid, *nickname, key);
                    account.nickname = *nickname;
                } catch (const DatabaseError& e) {
                    // A constraint failure is reported as a taken name; other database errors go
                    // on to the caller.
                    if (!e.IsConstraint())
                        throw;
                    code = NicknameRules::NAME_TAKEN;
                }
            }
        }
    }
    return {{"method", "change_name"}, {"result", code}, {"nickname", account.nickname}};
}

} // namespace backend
