/*
 * Checks a typed coupon code locally, sends it to the backend and shows the outcome. The typed
 * code lives in ZUCouponController, and a value-change notification makes the popup redraw it.
 * ClickCoupon handles repeated, empty, console and short codes itself and sends the rest; the
 * answer arrives in NotifyReq through the registration made in start. An error there selects a
 * message, while a reward adds a minion or names a currency and then refreshes both coupon labels.
 */
#include "server/screens/PopupOptionCoupon.h"

#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/anim/Camera.h"
#include "engine/ui/LogConsole.h"
#include "server/ZUCouponController.h"
#include "server/ZULambdaAPI.h"
#include "server/screens/CouponSettings.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/IDeckLink.h"
#include "state/ZULocalUser.h"

namespace {
// The token number that stands for a random minion instead of a currency.
constexpr int32_t TOKEN_RANDOM_MINION = 100;

std::string TypedCoupon()
{
    const ZUCouponController* coupons = ZUCouponController::Find();
    return coupons ? coupons->GetCurrCouponText() : std::string();
}

std::string Localized(std::string_view key) { return ZUDataManager::Instance().GetLocalizedString(key); }

// Returns null for an absent key, which lets callers tell a missing entry from one holding 0. The
// pointer leads into dict, so it is good only as long as dict is.
const engine::Value* Member(const engine::Value& dict, std::string_view key)
{
    for (const auto& [k, v] : dict.as_map())
        if (k == key)
            return &v;
    return nullptr;
}

int IntMember(const engine::Value& dict, std::string_view key, int def = 0)
{
    const engine::Value* v = Member(dict, key);
    if (!v)
        return def;
    return v->as_int(def);
}

void ToggleConsole()
{
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    engine::GameObject& holder = camera->game_object();
    // The console is added to the main camera's object on first use and found there afterwards, so
    // toggling never stacks a second one.
    engine::LogConsole* console = holder.get<engine::LogConsole>();
    if (!console)
        console = &holder.add_component<engine::LogConsole>();
    console->toggle();
}
} // namespace

void PopupOptionCoupon::start()
{
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->RegistNotifyRequest(ZU_REQUEST::COUPON_USE, &game_object());
}

void PopupOptionCoupon::GoActive()
{
    // Category and sub key are set before GetKey is asked for the key to register under.
    _category = VALUE_CHANGE_CATEGORY::COUPON;
    _subKey = 0;
    if (!isLoad) {
        // isLoad is set only after a real registration: a missing detector is tried again at the
        // next opening, and a found one is not registered with twice.
        if (ZUValueChangeDetector* detector = ZUValueChangeDetector::Instance()) {
            detector->Regist(GetKey(), this);
            isLoad = true;
        }
    }
    if (engine::Button* confirm = _btnConfirm.get()) {
        // Without the removal, each reopening would add a handler and one click would send the
        // code more than once.
        confirm->on_click.remove_all();
        confirm->on_click.add([this] { ClickCoupon(); }, this);
    }
    ShowCurrCoupon();
    ShowLastCoupon();
    if (engine::Text* warn = _tWarnning.get())
        warn->game_object().set_active(false);
}

void PopupOptionCoupon::Notify(int)
{
    ShowCurrCoupon();
    if (engine::Text* warn = _tWarnning.get())
        warn->game_object().set_active(false);
}

void PopupOptionCoupon::ShowCurrCoupon()
{
    if (engine::Text* t = _currCoupon.get())
        t->set_text(RichText::EscapeRichText(TypedCoupon()));
}

void PopupOptionCoupon::ShowLastCoupon()
{
    const std::string last = ZULocalUser::Instance().GetLastCoupon();
    // A stored text of 6 characters leaves the label blank; one of 7 is shown.
    if (engine::Text* t = _lastCoupon.get())
        t->set_text(last.size() < MIN_LAST_COUPON_LENGTH ? std::string() : RichText::EscapeRichText(last));
}

void PopupOptionCoupon::ShowMessage(const char* key)
{
    if (engine::Text* warn = _tWarnning.get()) {
        warn->game_object().set_active(true);
        warn->set_text(Localized(key));
    }
}

void PopupOptionCoupon::ClickCoupon()
{
    // The first matching check wins. The last used code is refused without a request, and console
    // codes are tested before the length, so a short one still works. Of the remaining codes, 6
    // characters get the error message and 7 are sent.
    const std::string code = TypedCoupon();
    if (code == ZULocalUser::Instance().GetLastCoupon()) {
        ShowMessage("uiAlreadyUsedCoupon");
        ClearTypedCoupon();
    } else if (code.empty()) {
        ShowMessage("uiCouponEmpty");
    } else if (CouponSettings::Current().IsConsoleCode(code)) {
        ToggleConsole();
    } else if (code.size() > MIN_SENT_LENGTH_EXCLUSIVE) {
        if (ZULambdaAPI* api = ZULambdaAPI::Instance())
            api->CallUseCoupon(code);
    } else {
        ShowMessage("uiCouponError0");
    }
}

const char* PopupOptionCoupon::ErrorMessageKey(int errorCode)
{
    // Codes 2 and 4 share a key on purpose for NotifyReq, which compares the key to decide whether
    // to empty the typed code. Numbers without a case, such as 9, give the general
    // "uiCouponError5".
    switch (errorCode) {
    case 0:
        return "uiCouponError0";
    case 1:
        return "uiCouponError1";
    case 2:
    case 4:
        return "uiAlreadyUsedCoupon";
    case 3:
        return "uiCouponError3";
    default:
        return "uiCouponError5";
    }
}

void PopupOptionCoupon::NotifyReq(const engine::Value& dict)
{
    engine::Text* warn = _tWarnning.get();
    if (warn)
        warn->game_object().set_active(true);
    if (IntMember(dict, "req") != static_cast<int>(ZU_REQUEST::COUPON_USE))
        return;
    // The presence of the entry marks a failure, not its value, because 0 is an error number too.
    if (Member(dict, "errorCode")) {
        const char* key = ErrorMessageKey(IntMember(dict, "errorCode"));
        if (warn)
            warn->set_text(Localized(key));
        // A code that can never work again does not stay typed.
        if (std::string_view(key) == "uiAlreadyUsedCoupon")
            ClearTypedCoupon();
        // Leaving here keeps a refused coupon from reaching the reward steps below.
        return;
    }
    const int token = IntMember(dict, "token");
    if (token == TOKEN_RANDOM_MINION) {
        if (warn)
            warn->set_text(std::string());
        // The pick indexes the table directly, so this relies on range_int excluding its upper
        // bound of 14: 0 gives minion 119, 4 gives 124 and 13 gives 135.
        const int pick = engine::rng().range_int(0, static_cast<int>(COUPON_MINIONS.size()));
        const int mindex = COUPON_MINIONS[static_cast<size_t>(pick)];
        if (IDeckLink* deck = IDeckLink::Find())
            deck->AddMinion_Forcely(mindex);
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::FX_GET_MINION, 0, engine::Value(int32_t{mindex}));
    } else if (warn) {
        // Token 3, for example, looks up the text "token_3"; that name and the amount then fill
        // the "uiCouponGet" sentence.
        const std::string currency = Localized(engine::text::format("token_{0}", token));
        warn->set_text(engine::text::format(Localized("uiCouponGet"), IntMember(dict, "value"), currency));
    }
    // Both kinds of reward end here. The last coupon is read from ZULocalUser, not from the typed
    // code that is emptied next.
    ShowLastCoupon();
    ClearTypedCoupon();
}

void PopupOptionCoupon::ClearTypedCoupon()
{
    // The label is redrawn even when no controller is found, since TypedCoupon then yields an
    // empty text.
    if (ZUCouponController* coupons = ZUCouponController::Find())
        coupons->Reset();
    ShowCurrCoupon();
}

const engine::MethodTable* PopupOptionCoupon::method_table() const
{
    // Chaining to the ZUValueReciever table keeps the base class's entries reachable beside
    // NotifyReq.
    static const engine::MethodTable table(ZUValueReciever::method_table(),
                                           {{"NotifyReq", &PopupOptionCoupon::NotifyReq}});
    return &table;
}
