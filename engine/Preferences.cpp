/*
 * Converts between the JSON text of the store and two maps: typed values, and raw JSON for entries
 * that failed the type checks. Construction runs load(), which passes the text to parse(); the
 * setters change the maps through replace(), and flush() hands the output of serialize() to the
 * atomic writer. A key sits in at most one of the maps, which serialize() relies on when it merges
 * them. When the whole text is refused it stays in memory, and the salvage functions scan it
 * character by character.
 */
#include "engine/Preferences.h"

#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/Clock.h"
#include "engine/FileUtil.h"
#include "engine/Json.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) { load(); }

int32_t Preferences::get_int(std::string_view key, int32_t def) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return def;
    // No conversion takes place: get_if gives null for another type, so a key stored as float 2.0
    // returns `def` here, not 2.
    auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : def;
}

float Preferences::get_float(std::string_view key, float def) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return def;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string Preferences::get_string(std::string_view key, std::string def) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return def;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

bool Preferences::has(std::string_view key) const { return m_values.find(key) != m_values.end(); }

std::string Preferences::unreadable_entry(std::string_view key) const
{
    auto it = m_unreadable.find(key);
    return it == m_unreadable.end() ? std::string() : it->second;
}

void Preferences::replace(const std::string& key, Entry v)
{
    // A new value supersedes what could not be read.
    if (auto it = m_unreadable.find(key); it != m_unreadable.end())
        m_unreadable.erase(it);
    m_values[key] = std::move(v);
}

void Preferences::delete_key(std::string_view key)
{
    // Both maps are searched, or an entry held as raw JSON would come back with the next flush.
    // Erasing goes through the iterator because std::map has no erase by string_view before C++23.
    auto it = m_values.find(key);
    if (it != m_values.end())
        m_values.erase(it);
    auto bad = m_unreadable.find(key);
    if (bad != m_unreadable.end())
        m_unreadable.erase(bad);
}

std::string Preferences::serialize() const
{
    // Filled in map order, so the text depends on the contents and not on the order in which keys
    // were set.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (auto& [key, entry] : m_values) {
        nlohmann::ordered_json e;
        if (auto* i = std::get_if<int32_t>(&entry)) {
            e["type"] = "int";
            e["value"] = *i;
        } else if (auto* f = std::get_if<float>(&entry)) {
            // The float is widened to double, so 0.1f is written as 0.10000000149011612; narrowing
            // it again in parse() gives back the same float.
            e["type"] = "float";
            // JSON has no NaN or infinity; those are stored as 0.
            e["value"] = std::isfinite(*f) ? static_cast<double>(*f) : 0.0;
        } else {
            e["type"] = "string";
            e["value"] = std::get<std::string>(entry);
        }
        values[key] = std::move(e);
    }
    for (auto& [key, raw] : m_unreadable) {
        // Kept as read; it parsed once, so it parses again.
        auto e = nlohmann::ordered_json::parse(raw, nullptr, false);
        // Text that does not parse is stored as a JSON string, so one bad entry cannot fail the
        // whole write.
        values[key] = e.is_discarded() ? nlohmann::ordered_json(raw) : std::move(e);
    }
    nlohmann::ordered_json root;
    root["version"] = 1;
    root["values"] = std::move(values);
    // Invalid UTF-8 in keys or texts is replaced rather than failing the write.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Preferences::flush()
{
    if (m_file.empty())
        return true;
    // A failed write leaves the maps as they were, so a later flush can try again with the same
    // contents.
    if (!write_file_atomic(m_file, serialize(), m_beforeRename)) {
        spdlog::error("preferences not saved to {}", m_file.string());
        return false;
    }
    return true;
}

// False means the file as a whole is refused, and that is decided before the first entry is
// stored. A bad entry goes to m_unreadable instead and the result is still true.
bool Preferences::parse(const std::string& text)
{
    auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return false;
    auto version = root.find("version");
    auto values = root.find("values");
    if (version == root.end() || !version->is_number_integer() || version->get<int64_t>() != 1)
        return false;
    if (values == root.end() || !values->is_object())
        return false;
    auto keep = [this](const std::string& key, const nlohmann::ordered_json& e, std::string_view why) {
        m_unreadable[key] = e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        spdlog::warn("preferences: entry \"{}\" {}; kept as it is, read as absent", key, why);
    };
    for (auto& [key, e] : values->items()) {
        // The order of the tests matters: `e["type"]` is reached only once `e` is known to be an
        // object with that member, since indexing a number or array by name throws.
        if (!e.is_object() || !e.contains("type") || !e.contains("value") || !e["type"].is_string()) {
            keep(key, e, "is malformed");
            continue;
        }
        const std::string type = e["type"].get<std::string>();
        const auto& v = e["value"];
        // The range is checked on 64 bits before narrowing, so 3000000000 is kept as unreadable
        // instead of turning negative. An "int" must be written as an integer, so 2.0 is refused,
        // while a "float" may be written as 2.
        if (type == "int" && v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min()
            && v.get<int64_t>() <= std::numeric_limits<int32_t>::max())
            m_values[key] = static_cast<int32_t>(v.get<int64_t>());
        else if (type == "float" && v.is_number())
            m_values[key] = static_cast<float>(v.get<double>());
        else if (type == "string" && v.is_string())
            m_values[key] = v.get<std::string>();
        else
            keep(key, e, "has an unusable value");
    }
    return true;
}

void Preferences::load()
{
    m_values.clear();
    m_unreadable.clear();
    m_setAside.clear();
    m_setAsideText.clear();
    if (!file_exists(m_file))
        return;
    auto text = read_file(m_file);
    // Too deep is refused before parsing: an entry is re-serialised when the
    // store is written, and that walk recurses per level.
    const bool tooDeep = text && json::too_deep(*text);
    if (tooDeep)
        spdlog::error("preferences file {} nests deeper than {} levels", m_file.string(), json::MAX_DEPTH);
    if (text && !tooDeep && parse(*text))
        return;
    m_values.clear();
    m_unreadable.clear();
    // If reading itself failed there is no text, and the salvage functions then find nothing.
    if (text)
        m_setAsideText = std::move(*text);
    std::filesystem::path bad = m_file;
    // `+=` on a path appends without a separator, so the suffix extends the file name and the file
    // stays in its folder.
    bad += ".bad-" + std::to_string(static_cast<long long>(clock().utc_now()));
    std::error_code ec;
    std::filesystem::rename(m_file, bad, ec);
    // When the rename fails, the file is still at its old path, so that path is reported.
    m_setAside = ec ? m_file : bad;
    spdlog::error("preferences file {} is unreadable; kept as {}, starting empty", m_file.string(),
                  ec ? std::string("(could not move it)") : bad.filename().string());
}

namespace {

// May leave `i` at the end of the text, so callers check the bounds before reading `t[i]`.
void SkipBlanks(std::string_view t, size_t& i)
{
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r'))
        ++i;
}

// The end of the JSON string starting at the quote `t[i]` (one past its
// closing quote), or npos.
size_t StringEnd(std::string_view t, size_t i)
{
    // A backslash skips the character after it, so an escaped quote does not end the string: for
    // `"a\"b"` starting at 0 the quote at 3 is passed over and the result is 6.
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

// Positions just past `"key"` followed by a colon and an opening brace.
std::vector<size_t> EntryStarts(std::string_view t, std::string_view key)
{
    std::vector<size_t> out;
    const std::string needle = "\"" + std::string(key) + "\"";
    for (size_t at = t.find(needle); at != std::string_view::npos; at = t.find(needle, at + 1)) {
        size_t i = at + needle.size();
        SkipBlanks(t, i);
        // The same text used as a string value is followed by a comma or brace, not a colon, and
        // is passed over here.
        if (i >= t.size() || t[i] != ':')
            continue;
        ++i;
        SkipBlanks(t, i);
        if (i < t.size() && t[i] == '{')
            out.push_back(i + 1);
    }
    return out;
}

} // namespace

bool Preferences::salvage_has(std::string_view key) const { return !EntryStarts(m_setAsideText, key).empty(); }

std::vector<std::string> Preferences::salvage_strings(std::string_view key) const
{
    std::vector<std::string> out;
    const std::string_view t = m_setAsideText;
    for (size_t i : EntryStarts(t, key)) {
        // The members of this entry, up to its closing brace.
        while (i < t.size() && t[i] != '}') {
            // Strings are jumped over whole, so a `}` inside a text does not end the entry.
            if (t[i] != '"') {
                ++i;
                continue;
            }
            const size_t nameEnd = StringEnd(t, i);
            if (nameEnd == std::string_view::npos)
                break;
            const bool isValue = t.substr(i, nameEnd - i) == "\"value\"";
            i = nameEnd;
            SkipBlanks(t, i);
            // In `"type":"string","value":"hi"` this passes over "type" and then "string"; "value"
            // with its colon goes on to the text.
            if (!isValue || i >= t.size() || t[i] != ':')
                continue;
            ++i;
            SkipBlanks(t, i);
            if (i >= t.size() || t[i] != '"')
                break;
            const size_t end = StringEnd(t, i);
            if (end == std::string_view::npos)
                break;
            // Parsing just the quoted piece decodes its escapes; a piece that is not a valid JSON
            // string gives a discarded value and is left out.
            const auto v = nlohmann::json::parse(t.substr(i, end - i), nullptr, false);
            if (v.is_string())
                out.push_back(v.get<std::string>());
            break;
        }
    }
    return out;
}

} // namespace engine
