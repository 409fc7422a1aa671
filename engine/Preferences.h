#pragma once
// The preference store: int, float and text values by key (any UTF-8). One
// typed value per key; a set of another type replaces it; a get of the wrong
// type or a missing key gives the default. Sets change memory only; flush()
// writes the whole store to one file atomically (temporary file in the same
// folder, write, fsync, rename), so a crash leaves either the old or the new
// file, never half of one.
//
// File: {"version":1,"values":{key:{"type":"int"|"float"|"string","value":V}}}.
// Reading happens once at construction: no file = empty store; a file that does
// not parse (or is not of this form, or nests deeper than engine::json's
// MAX_DEPTH) is kept aside as "<name>.bad-<utc>" with an error log, the store
// starts empty and set_aside_file() names the kept file. What such a file still
// holds can be looked for with salvage_strings().
// An entry that cannot be read (unknown type, value missing or unusable) is
// never dropped: it reads as absent, but its JSON is kept verbatim and written
// back by every flush until the key is set or deleted.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Preferences {
public:
    // In memory: flush() does nothing and reports success.
    Preferences() = default;
    explicit Preferences(std::filesystem::path file);

    void set_int(const std::string& key, int32_t v) { replace(key, v); }
    void set_float(const std::string& key, float v) { replace(key, v); }
    void set_string(const std::string& key, std::string v) { replace(key, std::move(v)); }
    int32_t get_int(std::string_view key, int32_t def = 0) const;
    float get_float(std::string_view key, float def = 0.0f) const;
    std::string get_string(std::string_view key, std::string def = {}) const;
    bool has(std::string_view key) const;
    void delete_key(std::string_view key);
    void delete_all()
    {
        m_values.clear();
        m_unreadable.clear();
    }
    size_t size() const { return m_values.size(); }

    // An entry of the file that could not be read: has() is false for it.
    bool is_unreadable(std::string_view key) const { return m_unreadable.find(key) != m_unreadable.end(); }
    // Its JSON text as the file held it ("" when the key is not unreadable).
    std::string unreadable_entry(std::string_view key) const;
    // Where the file that could not be read at all was kept (empty if none).
    const std::filesystem::path& set_aside_file() const { return m_setAside; }
    // Texts that the file set aside still holds under `key`, in file order:
    // each "key": {... "value": "<text>" ...} found by a scan that reads past
    // the damage elsewhere in the file. The texts are as damaged as the file
    // may be: the caller checks them.
    std::vector<std::string> salvage_strings(std::string_view key) const;
    // The file set aside names `key` as an entry.
    bool salvage_has(std::string_view key) const;

    // False (and an error log) when the file could not be written; the old file
    // stays whole then.
    bool flush();
    const std::filesystem::path& file() const { return m_file; }

    // Test hook: called after the temporary file is written and synced, before
    // the rename; returning false stops there, as a crash would.
    void set_before_rename_hook(std::function<bool()> hook) { m_beforeRename = std::move(hook); }

    // The JSON text flush() writes.
    std::string serialize() const;

private:
    using Entry = std::variant<int32_t, float, std::string>;
    void replace(const std::string& key, Entry v);
    void load();
    bool parse(const std::string& text);

    std::filesystem::path m_file;
    std::map<std::string, Entry, std::less<>> m_values;
    // Unreadable entries: key -> the entry's JSON text.
    std::map<std::string, std::string, std::less<>> m_unreadable;
    std::filesystem::path m_setAside;
    // The text of the file set aside, for salvage.
    std::string m_setAsideText;
    std::function<bool()> m_beforeRename;
};

} // namespace engine
