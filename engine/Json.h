#pragma once
// JSON helpers over nlohmann-json. nlohmann's value() throws on non-objects and
// type mismatches; these accessors never throw into game code. Missing or
// unusable members read as 0, "" or false. Writing uses ordered_json so
// members keep the order they were set in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Value.h"

namespace engine::json {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects accepted in JSON read from
// outside the game (replies, stored files): real ones nest a few levels, and
// every walk over parsed JSON (copies, dumps, conversions) recurses per level.
constexpr int MAX_DEPTH = 64;

// Parses without throwing. A JSON string whose content is itself an object or
// array is parsed again (some replies arrive wrapped in a string). Text
// nesting deeper than MAX_DEPTH is refused before it is parsed.
std::optional<Json> parse(std::string_view text);
// True when `text` nests deeper than MAX_DEPTH (cheap: no parse).
bool too_deep(std::string_view text);

bool has(const Json& obj, std::string_view key);
// int from an int, an integral double or numeric text; others 0.
int32_t get_int(const Json& obj, std::string_view key, int32_t def = 0);
int64_t get_int64(const Json& obj, std::string_view key, int64_t def = 0);
uint32_t get_uint32(const Json& obj, std::string_view key, uint32_t def = 0);
double get_double(const Json& obj, std::string_view key, double def = 0.0);
// Text from any scalar (numbers and bools as their JSON text).
std::string get_text(const Json& obj, std::string_view key, std::string def = {});
// true, a non-zero number, or "true"/"1".
bool get_bool(const Json& obj, std::string_view key, bool def = false);
// The member if it is an object (or a string holding one), else an empty object.
Json get_object(const Json& obj, std::string_view key);
Json get_array(const Json& obj, std::string_view key);

// The same conversions for a value on its own.
std::optional<int64_t> to_int64(const Json& v);
std::optional<double> to_double(const Json& v);
std::string to_text(const Json& v);

// Objects to maps (insertion order), arrays to lists, integers to int64
// (uint64 above its range), other numbers to double.
Value to_value(const Json& j);
// Handles and opaque values become null.
Json from_value(const Value& v);

// Masks the members "code", "data" and "did" at any depth, for log lines
// that carry request or reply JSON. Text nesting deeper than
// MAX_REDACT_DEPTH is not parsed (walking it would exhaust the stack): only
// its size is shown.
constexpr int MAX_REDACT_DEPTH = MAX_DEPTH;
std::string redact_json(std::string_view text);

// The deepest nesting of arrays and objects in JSON text, texts skipped;
// stops counting once past `limit`. Cheap enough to run before a parse.
int nesting_depth(std::string_view text, int limit);

} // namespace engine::json
