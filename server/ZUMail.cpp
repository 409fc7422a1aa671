/*
 * Builds a mail from one JSON item of a reply. FromReply reads the three texts through a helper
 * that is either strict or lenient, gives up if one is unusable, and otherwise fills the mail with
 * numbers that fall back to defaults.
 */
#include "server/ZUMail.h"

namespace {
namespace js = engine::json;

std::optional<std::string> Text(const js::Json& item, const char* key, bool strict)
{
    // With "txt" absent, a strict read rejects the whole mail, while a lenient one gives it an
    // empty body.
    if (!js::has(item, key))
        return strict ? std::nullopt : std::optional<std::string>(std::string());
    const js::Json& value = item[key];
    if (value.is_string())
        return value.get<std::string>();
    if (strict)
        return std::nullopt;
    return js::to_text(value);
}
} // namespace

ZUMail::ZUMail(std::string mailId, std::string title, std::string desc, TOKEN t0, int val0, TOKEN t1, int val1,
               int ctime, int typeMsg, int lver)
    : _mailId(std::move(mailId)), _title(std::move(title)), _desc(std::move(desc)), _tokenReward0(t0),
      _valReward0(val0), _tokenReward1(t1), _valReward1(val1), _createTime(ctime), _typeMsg(typeMsg), _lver(lver)
{
}

std::optional<ZUMail> ZUMail::FromReply(const engine::json::Json& item, bool textsMustBeTexts)
{
    if (!item.is_object())
        return std::nullopt;
    auto id = Text(item, "msgid", textsMustBeTexts);
    auto title = Text(item, "title", textsMustBeTexts);
    auto desc = Text(item, "txt", textsMustBeTexts);
    if (!id || !title || !desc)
        return std::nullopt;
    // The texts are moved out only after all three were checked. A missing token reads as -1, so
    // it is not mistaken for token 0.
    return ZUMail(std::move(*id), std::move(*title), std::move(*desc),
                  static_cast<TOKEN>(js::get_int(item, "r0_token", -1)), js::get_int(item, "r0_value"),
                  static_cast<TOKEN>(js::get_int(item, "r1_token", -1)), js::get_int(item, "r1_value"),
                  js::get_int(item, "ctime"), js::get_int(item, "msg_type"), js::get_int(item, "lver"));
}
