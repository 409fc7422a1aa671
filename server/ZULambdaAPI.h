#pragma once
// The cloud-function client: every exchange of the game with its backend.
// A request is a JSON object {"method", "uid", ...} sent to one of four
// functions through a platform::CloudTransport; the reply is decoded
// (ZUReplyDecoder) and handed to the handler its "method" names in the
// App's reply table (ZUReplyRegistry; each subsystem registers its own). Screens learn of outcomes
// through request notifications: an object registered under a ZU_REQUEST
// number gets "NotifyReq" with a dictionary (engine::Value map) when it is
// active at that moment.
//
// One component on an object of the first scene, found by Instance() and kept
// across scene loads. At most one counted request is awaited at a time: a
// request made meanwhile is dropped (CallLambda returns false), except the
// dia grants, which wait their turn (QueueLambda) so that nothing the player
// earned is lost. Every transport completes (it times out), so the busy flag
// and the network-wait overlay are released on every path. Main thread only.
//
// The transport is chosen per App before the first request (SetTransport);
// without one the client makes the default from ZUBackendConnection: the
// in-process backend on a SQLite file in the data folder.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/Task.h"
#include "engine/Value.h"
#include "platform/CloudTransport.h"
#include "server/ZUReplyRegistry.h"
#include "server/ZU_REQUEST.h"

// Deployment values. Harmless defaults; never written to the log.
struct ZULambdaSettings {
    // Amazon Cognito identity pool ("ap-northeast-1:" + UUID). Our transports
    // do not use it; kept for a transport that signs requests.
    std::string identityPoolId = "ap-northeast-1:00000000-0000-0000-0000-000000000000";
    // The support number shown in the ban message.
    std::string supportPhoneNumber = "000-0000-0000";
};

class ZULambdaAPI : public engine::Component {
public:
    using Json = engine::json::Json;

    static constexpr const char* AWS_FUNC_START = "zaff_start_new";
    static constexpr const char* AWS_FUNC_PVP = "zaff_pvp_new";
    static constexpr const char* AWS_FUNC_COUPON = "zaff_coupon";
    static constexpr const char* AWS_FUNC_SAVELOAD = "zaff_saveload";
    static constexpr const char* CognitoIdentityRegion = "ap-northeast-1";
    static constexpr const char* LambdaRegion = "ap-northeast-1";
    static constexpr int NUM_REQUESTS = static_cast<int>(ZU_REQUEST::MAX);
    // Waiting grants beyond this are refused (logged): something is stuck.
    static constexpr size_t MAX_QUEUED = 32;
    // The back-off of CallLambdaWait doubles from 2 s up to this.
    static constexpr double MAX_WAIT_SECONDS = 30.0;

    // ---- Instance and configuration ---------------------------------------
    // The scene's one ZULambdaAPI, found on first access (and again whenever
    // the cached one is gone) and kept across scene loads; null, with an
    // error in the log, when no scene has one.
    static ZULambdaAPI* Instance();
    // The transport of this App's requests (tests: a ScriptedTransport; the
    // app: ZUBackendConnection::MakeTransport). Takes effect for the next
    // request.
    static void SetTransport(std::shared_ptr<platform::CloudTransport> transport);
    // The transport in use, made by default on first need.
    static std::shared_ptr<platform::CloudTransport> Transport();
    static void SetSettings(ZULambdaSettings settings);
    static const ZULambdaSettings& Settings();

    // ---- Sending -------------------------------------------------------------
    // One counted request: false (nothing sent, nothing changed) while another
    // is awaited. With isPing the busy flag and the overlay are not touched.
    bool CallLambda(const std::string& funcName, const std::string& jsonParam, bool isPing = false);
    // As CallLambda, but while another request is awaited the request waits
    // and is sent when the busy flag clears, in order. For dia grants. False
    // only when the queue is full.
    bool QueueLambda(const std::string& funcName, const std::string& jsonParam);
    // The start-up request: no busy test, no overlay; its completion goes to
    // the start-up reply handler, which notifies START_FIRST.
    void RequestLambaStart(const std::string& funcName, const std::string& jsonParam);
    // isWaitCall: retries CallLambda with a doubling wait (CallLambdaWait).
    bool RequestLamba(const std::string& funcName, const std::string& reqJson, bool isPing, bool isWaitCall);

    bool IsWaitingResponse() const { return _isWaitingResponse; }
    int CountLoading() const { return _countLoading; }
    size_t QueuedCount() const { return _queued.size(); }

    // ---- Request notifications --------------------------------------------------
    // Adds obj under reqIndex unless it is there already. Held by weak handle:
    // a destroyed object is dropped at the next notification.
    void RegistNotifyRequest(ZU_REQUEST reqIndex, engine::GameObject* obj);
    // "NotifyReq"(dict) to each registered object active in the hierarchy, in
    // registration order; inactive ones are skipped and stay registered.
    void NotifyRequest(ZU_REQUEST reqIndex, const engine::Value& dict);
    // Live registrations under reqIndex (for tests and diagnostics).
    size_t CountNotifyReceivers(ZU_REQUEST reqIndex) const;

    // ---- Replies -----------------------------------------------------------------
    // Decodes a reply payload and dispatches it; an unreadable payload is a
    // server error (ERROR notification and message 40).
    void ResponsePayload(const std::string& payload);
    // The dispatcher: maintenance, ban, the reply table, failures.
    void ResponseDict(const Json& dict);
    // Registers the client's own reply handlers (start-up and account, dia,
    // save transfer and rebirth); RegisterServer calls it.
    static void RegisterReplies(ZUReplyRegistry& replies);

    // ---- Start-up and account (ZULambdaAPI_Start.cpp) ------------------------------
    std::string GetDeviceId() const;
    void CallStartFirst();
    bool CallStartStart();
    bool CallStartChangeName(const std::string& nickname);
    void ResponseStartStart(const Json& dict);
    void ResponseChangeName(const Json& dict);
    void ResponseNotMatchingDeviceId(const Json& dict);

    // ---- Dia (ZULambdaAPI_Dia.cpp) ------------------------------------------------
    // Adds "did", "pre_check", "use_dia", "add_dia", "dia", "dum_dia" and
    // "dia_trace" to the request, in that order.
    void PreProcessForDia(Json& reqDict, int diaCost, int addDia) const;
    // Adopts the server's dia verdict: true only for "result" 1 (balance :=
    // "server_dia", unconfirmed dia cleared); 777 shows NOT_ENOUGH_DIA and
    // sets the balance to "server_dia" + the unconfirmed count and saves; any
    // other result shows message 40 and leaves the balance.
    bool SynchDia(const Json& dict);
    // A charged purchase whose success reply lacks the key that names what was
    // bought: nothing is applied, the log says which, and the player gets the
    // server-error notice (message 40, ERROR notification).
    void ChargedReplyWithoutKey(std::string_view method, std::string_view key);
    // A grant the server confirms (mail dia, PVP win, tutorial, shop dia
    // products); queued while busy, never dropped.
    bool CallAddDia(int addDia);
    // The same for a tutorial step's gift: the server grants it once per step.
    bool CallAddTutorialDia(int addDia, int tutorialStep);
    void ResponseAddDia(const Json& dict);
    // "auto_quest": the automation of the next gold quest for its dia price
    // (ZULambdaAPI_Economy.cpp); the quests handle the reply.
    bool CallAutoQuest(int diaCost);
    // "search_dungeon_dia" and "full_dungeon_ticket": a paid dungeon search
    // and a full set of dungeon tickets (ZULambdaAPI_Dungeon.cpp); the
    // dungeons handle the replies.
    bool CallSearchDungeonDia(int diaCost);
    bool CallFullDungeonTicket(int diaCost);
    // The shop's purchases (ZULambdaAPI_Shop.cpp); the shop handles the
    // replies. "purchase_by_dia" / "purchase_by_dia_desc": an entry for its
    // dia price. "purchase_by_cash": an app-store order for a cash entry,
    // queued while busy (the store has approved it, so it is never dropped).
    bool CallPurchaseByDia(int diaCost, int shopIndex);
    bool CallPurchaseByDiaDesc(int diaCost, int shopIndex);
    bool CallPurchaseByCash(int shopIndex, const std::string& orderId);
    // "reward_daily_quest": the diamonds of a finished daily quest, with its
    // gold multiple and honor; a grant, queued while busy. The daily quests
    // handle the reply.
    bool CallRewardDailyQuest(int dia, int gold, int honor);
    // The attendance gift: "daily_dia_reward" (use 0, add addDia).
    bool CallDailyDiaReward(int addDia);

    // ---- Magic purchases (ZULambdaAPI_Magic.cpp) ------------------------------------
    // Dia requests of the magic controller; each reply is applied only when
    // its dia step succeeded and it carries its key.
    bool CallOpenMagic(int diaCost, int magicIndex);
    bool CallUnlockMagicSlot(int diaCost);
    bool CallReleaseMagicSlot(int diaCost, int magicIndex);
    void ResponseOpenMagic(const Json& dict);
    void ResponseUnlockMagicSlot(const Json& dict);
    void ResponseReleaseMagicSlot(const Json& dict);

    // ---- Save transfer and rebirth (ZULambdaAPI_Transfer.cpp) -------------------------
    // "pre_save": a dia reconciliation; its reply tells the screens (PRE_SAVE)
    // that they may now send the save.
    bool CallPreSave();
    // "save": uploads the Base64 save for a transfer code.
    bool CallSave(const std::string& base64EncrypedData);
    // "load": the save stored under an ordinary transfer code (no "uid").
    bool CallLoad(const std::string& code);
    // "load_rebirth": the save kept under a rebirth code (no "uid").
    bool CallLoadRebirth(const std::string& code);
    // "load_used": spends a loaded code and binds the account to this device.
    bool CallLoadUsed(const std::string& code);
    // "start_rebirth": the rebirth, confirmed by the server; with isDouble the
    // server takes 500 dia.
    void CallStartRebirth(int stage, int reward, bool isDouble, int levBuffMedal, int maxReinforce, int maxLev,
                          const std::string& base64EncrypedData);
    void ResponsePreSave(const Json& dict);
    void ResponseSave(const Json& dict);
    void ResponseLoad(const Json& dict);
    void ResponseLoadRebirth(const Json& dict);
    void ResponseLoadUsed(const Json& dict);
    void ResponseStartRebirth(const Json& dict);

    // ---- Minion collection (ZULambdaAPI_Collection.cpp) ------------------------------
    // "sell_minion": the sale of a minion for its rank price plus the medals
    // of its reinforcement (a storage text); no dia. The server echoes the
    // three values and the reply's values are what the client grants.
    bool CallSellMinion(uint32_t mid, int minionMedals, const std::string& usedMedals);
    // "withdraw_medal": the reinforcement medals of a minion back, for dia.
    bool CallWithDrawMedalMinion(int diaCost, uint32_t mid);
    // "buy_relic_slot": opens a locked gear slot for dia
    // (ZULambdaAPI_Relic.cpp); the server prices it from its own count of
    // open slots and the relic collection handles the reply.
    bool CallBuyRelicSlot(int diaCost, int gearIndex);
    // "use_ticket_m": the minion shop's redraw, with the ticket (0 dia) or
    // for dia; answered by "use_ticket_shop".
    bool CallUseTicketShopMinion(int diaCost);
    // "rev_minion" with "rev_index": the revolution of a minion of that kind.
    bool CallRevMinion(int diaCost, int minionIndex);
    // "buy_slot" with "slot" (0 deck, 1 minion inventory, 2 relic inventory).
    bool CallBuySlot(int diaCost, int slotNum);
    // "buy_minion_dia" with "row" and "mindex": the shop's diamond entry.
    bool CallBuyMinionDia(int diaCost, int row, int itemShopIndex);
    // "userdata_confirm": the server's ticket states (nothing sends it yet).
    bool CallUserDataConfirm();
    // The relic shop and revolution (ZULambdaAPI_Relic.cpp): "use_ticket_r"
    // (0 dia with a ticket, else the refresh price), "buy_relic_dia" (the
    // shop row and relic index of a diamond entry) and "rev_relic" (the
    // target's relic index). The server prices each from its own records.
    bool CallUseTicketShopRelic(int diaCost);
    bool CallBuyRelicDia(int diaCost, int row, int itemShopIndex);
    bool CallRevRelic(int diaCost, int rIndex);

    // ---- Kakao (ZULambdaAPI_Kakao.cpp) ----------------------------------------------
    // "send_present_kk": a present to a KakaoTalk friend; the server decides
    // the amount. Nothing in the game sends it yet.
    bool CallSendPresent_KK(int64_t friend_kakao_id);

    // ---- Mail (ZULambdaAPI_Mail.cpp) ------------------------------------------------
    // "get_msg": the mailbox, answered by "start_get_msg".
    bool CallStartGetMail();
    // "take_msg" with the ids joined by ",", answered by "start_take_msg".
    bool CallStartTakeMail(const std::vector<std::string>& msgids);
    void ResponseStartGetMail(const Json& dict);
    void ResponseStartTakeMail(const Json& dict);

    // ---- Coupons (ZULambdaAPI_Coupon.cpp) ---------------------------------------------
    // "coupon_use" to the coupon function.
    bool CallUseCoupon(const std::string& coupon);
    // "coupon_dia": confirms a diamond coupon's dia (no cost, addDia gained);
    // queued while busy, never dropped.
    bool CallCouponDia(int addDia);
    void ResponseCouponUse(const Json& dict);
    void ResponseCouponDia(const Json& dict);

    // ---- PVP (ZULambdaAPI_Pvp.cpp) --------------------------------------------------
    // Requests to "zaff_pvp_new"; each false (nothing sent) while another
    // request is awaited. The replies go to the PVP controller (IPvpLink).
    // The three deck strings in the form of PvpDeckString, with the highest
    // reinforcement owned, the device, its nation and the shop counters.
    bool CallPvpEnter(const std::string& minions, const std::string& relics, const std::string& magics);
    // num: match replies since the last battle start. A forced change pays 3 dia.
    bool CallPvpMatch(bool isForceChange, int num);
    bool CallPvpStart();
    // An empty eid (no opponent known) sends none of the opponent's members.
    bool CallPvpEnd(bool isVictory, const std::string& eid, const std::string& ename, int eground, int erating);
    bool CallPvpGetRecords();
    bool CallPvpGetRanking();
    bool CallPvpGetTop100();
    bool CallPvpGetOldTop100(int leagueNum);
    // A full set of tickets for 150 dia.
    bool CallPvpMakeFullTicket();
    void ResponsePvpEnter(const Json& dict);
    void ResponsePvpMatch(const Json& dict);
    void ResponsePvpStart(const Json& dict);
    void ResponsePvpEnd(const Json& dict);
    void ResponsePvpGetRecords(const Json& dict);
    void ResponsePvpGetRankings(const Json& dict);
    void ResponsePvpGetTop100(const Json& dict);
    void ResponsePvpGetOldTop100(const Json& dict);
    void ResponsePvpMakeFullTicket(const Json& dict);

protected:
    // Becomes the instance and is kept across scene loads; a second one logs
    // and destroys itself.
    void awake() override;

private:
    struct QueuedRequest {
        std::string funcName;
        std::string jsonParam;
    };

    // Sends a counted request now (the busy test done by the caller).
    void SendCounted(const std::string& funcName, const std::string& jsonParam, bool isPing);
    void OnCountedComplete(const platform::InvokeResult& result, bool isPing);
    void OnStartFirstComplete(const platform::InvokeResult& result);
    // Releases the overlay count and the busy flag of a completed request.
    void ReleaseCounted(bool isPing);
    void SendNextQueued();
    void ShowTransportFailure();
    void ShowServerError();
    // The Korean ban text with the support number.
    std::string BanMessage() const;
    engine::Task CallLambdaWait(std::string funcName, std::string reqJson, bool isPing);
    // The mail list of a "startstart" or "start_get_msg" reply, replacing the
    // mail controller's; with textsMustBeTexts items whose ids and texts are
    // not JSON strings are left out.
    void FillMailbox(const Json& dict, bool textsMustBeTexts);
    // {"method", "uid"} for this user.
    static Json NewRequest(std::string_view method);
    // A collection request with the dia fields of diaCost and the extra keys.
    bool SendCollectionDia(std::string_view method, int diaCost, const Json& extra);

    static engine::Ref<ZULambdaAPI> instance;

    bool _isWaitingResponse = false;
    int _countLoading = 0;
    std::array<std::vector<engine::Ref<engine::GameObject>>, NUM_REQUESTS> _recieverReq;
    std::deque<QueuedRequest> _queued;
};
