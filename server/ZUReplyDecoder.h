#pragma once
// Reads a cloud function's reply payload. The payload is UTF-8 JSON: a plain
// object, or a JSON string whose text is the object (some functions return
// their reply that way). Texts keep every character and escape as JSON
// defines them. Only when neither reading gives an object is the old
// backslash-and-quote clean-up tried, for replies written by hand.
//
// Nesting deeper than MAX_DEPTH arrays and objects is refused before it is
// parsed (the error path): real replies nest a few levels, and every later
// walk over the reply (copies, logging, conversions) recurses per level.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

class ZUReplyDecoder {
public:
    static constexpr int MAX_DEPTH = engine::json::MAX_DEPTH;

    struct Result {
        // The reply object, when one could be read.
        std::optional<engine::json::Json> dict;
        // The reader's message when there is none.
        std::string error;
    };

    static Result Decode(std::string_view payload);

private:
    // Doubled backslashes to one, single ones removed, outer quotes dropped.
    static std::string LegacyUnescape(std::string_view payload);
};
