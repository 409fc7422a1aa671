#include "backend/methods/TutorialGifts.h"

#include "backend/Database.h"
#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/methods/PrepaidDia.h"

#include <algorithm>
#include <array>

namespace backend {

namespace {
constexpr const char* REPLY = "add_dia";
constexpr int64_t MAX_STEP = 21;
// The first start, the minion, minion store, first rebirth, dungeon, relic,
// magic, PVP and shop steps.
constexpr std::array<int64_t, 9> GIFT_STEPS{0, 1, 2, 5, 6, 7, 8, 9, 20};

// True when the step's gift had not been granted yet: it is recorded now.
bool RecordFirst(Database& db, const std::string& uid, int64_t step, int64_t now)
{
    db.Exec("CREATE TABLE IF NOT EXISTS tutorial_gifts(uid TEXT NOT NULL, step INTEGER NOT NULL,"
            " at INTEGER NOT NULL, PRIMARY KEY(uid, step))");
    auto st = db.Prepare("INSERT INTO tutorial_gifts(uid, step, at) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(uid, step) DO NOTHING RETURNING step");
    st.Bind(1, uid).Bind(2, step).Bind(3, now);
    const bool recorded = st.Step();
    while (st.Step()) {
    }
    return recorded;
}
} // namespace

bool TutorialGifts::HasGift(int64_t step)
{
    return std::find(GIFT_STEPS.begin(), GIFT_STEPS.end(), step) != GIFT_STEPS.end();
}

nlohmann::json TutorialGifts::Handle(RequestContext& ctx)
{
    const auto step = JsonFields::IntIn(ctx.request, "tuto", 0, MAX_STEP);
    const auto claimed = JsonFields::Int(ctx.request, "add_dia");
    if (!step || !HasGift(*step) || !claimed || *claimed != GIFT_DIA)
        return Replies::Refused(REPLY, "bad_request");
    if (RecordFirst(ctx.db, ctx.account->uid, *step, ctx.now))
        PrepaidDia::Grant(ctx, SOURCE, GIFT_DIA);
    return PrepaidDia::Confirm(ctx, REPLY, SOURCE);
}

} // namespace backend
