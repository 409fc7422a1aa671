/*
 * Turns reply text into a JSON object in up to two passes. ReadObject parses the payload as it
 * stands; if that fails and the payload itself is not too deep, LegacyUnescape rewrites the text
 * and ReadObject tries again. When both fail, the first pass's error is the one reported, unless
 * the rewritten text is too deep.
 */
#include "server/ZUReplyDecoder.h"

#include <string>

#include <nlohmann/json.hpp>

namespace {

using Json = engine::json::Json;

bool TooDeep(std::string_view text, std::string& error)
{
    if (engine::json::nesting_depth(text, ZUReplyDecoder::MAX_DEPTH) <= ZUReplyDecoder::MAX_DEPTH)
        return false;
    error = "the reply nests deeper than " + std::to_string(ZUReplyDecoder::MAX_DEPTH) + " levels";
    return true;
}

// The object in `text`, or the reader's message.
std::optional<Json> ReadObject(std::string_view text, std::string& error)
{
    try {
        if (TooDeep(text, error))
            return std::nullopt;
        Json j = Json::parse(text.begin(), text.end());
        if (j.is_string()) {
            const std::string& inner = j.get_ref<const std::string&>();
            // The unwrapped text is a document of its own, so it gets its own depth check before
            // it is parsed.
            if (TooDeep(inner, error))
                return std::nullopt;
            // inner refers into j, which stays whole until the parse is done; only then is j
            // replaced.
            j = Json::parse(inner.begin(), inner.end());
        }
        if (j.is_object())
            return j;
        error = std::string("the reply is not a JSON object but ") + j.type_name();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

} // namespace

ZUReplyDecoder::Result ZUReplyDecoder::Decode(std::string_view payload)
{
    Result out;
    out.dict = ReadObject(payload, out.error);
    if (out.dict)
        return out;
    // Refused for depth: the clean-up would not make it shallower.
    if (engine::json::nesting_depth(payload, MAX_DEPTH) > MAX_DEPTH)
        return out;
    std::string legacyError;
    const std::string legacyText = LegacyUnescape(payload);
    if (auto legacy = ReadObject(legacyText, legacyError)) {
        out.dict = std::move(legacy);
        out.error.clear();
    } else if (engine::json::nesting_depth(legacyText, MAX_DEPTH) > MAX_DEPTH) {
        out.error = std::move(legacyError);
    }
    return out;
}

std::string ZUReplyDecoder::LegacyUnescape(std::string_view payload)
{
    std::string text;
    text.reserve(payload.size());
    for (size_t i = 0; i < payload.size(); ++i) {
        if (payload[i] != '\\') {
            text += payload[i];
        } else if (i + 1 < payload.size() && payload[i + 1] == '\\') {
            // Skipping the second backslash keeps it from being read as the start of another pair,
            // so four become two.
            text += '\\';
            ++i;
        }
    }
    const size_t begin = text.find_first_not_of('"');
    if (begin == std::string::npos)
        return {};
    const size_t end = text.find_last_not_of('"');
    // For "{"a":1}" begin is 1 and end is 7, which leaves the 7 characters {"a":1}.
    return text.substr(begin, end - begin + 1);
}
