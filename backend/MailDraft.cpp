/*
 * Tests a draft field by field and returns the text of the first problem found, or an empty
 * string.
 */
#include "backend/MailDraft.h"

namespace backend {

namespace {
bool ValidReward(int64_t token, int64_t value)
{
    // "None" must carry 0, and either slot may use it, so a mail without rewards passes. TOKEN_MAX
    // is exclusive: currency 13 passes, 14 does not.
    if (token == Mail::TOKEN_NONE)
        return value == 0;
    return token >= 0 && token < Mail::TOKEN_MAX && value > 0 && value <= MailDraft::MAX_REWARD;
}

// Control characters would reach the client's labels; texts are otherwise
// free (the client escapes markup before showing them).
bool PrintableText(const std::string& text)
{
    // Read as unsigned, so UTF-8 bytes from 0x80 up are not mistaken for values below 0x20. A line
    // feed passes; a tab does not.
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\n') || c == 0x7f)
            return false;
    return true;
}
} // namespace

std::string MailDraft::Problem() const
{
    if (msgType < Mail::TYPE_PLAIN || msgType > Mail::TYPE_LEAGUE_REWARD)
        return "message type must be 0 to 3";
    if (lver < 0 || lver > MAX_LVER)
        return "league number out of range";
    if (title.size() > MAX_TITLE_BYTES || txt.size() > MAX_TEXT_BYTES)
        return "title or text too long";
    if (!PrintableText(title) || !PrintableText(txt))
        return "title or text holds control characters";
    if (!ValidReward(r0Token, r0Value) || !ValidReward(r1Token, r1Value))
        return "a reward needs a currency 0 to 13 and an amount 1 to 1000000, or none (-1) and 0";
    if (lifetimeSeconds && *lifetimeSeconds <= 0)
        return "lifetime must be positive";
    return {};
}

} // namespace backend
