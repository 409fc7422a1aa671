// zusave: prints the save kept in a preference file in readable form.
//
//   zusave --data-dir DIR     the game's data folder (DIR/prefs.json)
//   zusave FILE               a preference file
//
// The save is verified as the game verifies it; a save that fails is
// reported with the reason, and still printed when its structure reads
// (texts that are not UTF-8 with U+FFFD for their bad bytes). Backups of
// unreadable saves and the previous save are listed. A preference file that
// does not parse is reported, and the save the game would recover from it
// is printed.
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "engine/Preferences.h"
#include "state/SAVELOAD_100.h"
#include "state/ZUSaveDump.h"

namespace {

int Usage()
{
    std::cerr << "usage: zusave --data-dir DIR\n"
                 "       zusave FILE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path file;
    if (argc == 3 && std::string(argv[1]) == "--data-dir")
        file = std::filesystem::path(argv[2]) / "prefs.json";
    else if (argc == 2 && std::string(argv[1]).rfind("--", 0) != 0)
        file = argv[1];
    else
        return Usage();
    if (!std::filesystem::is_regular_file(file)) {
        std::cerr << "zusave: no preference file " << file << '\n';
        return 1;
    }

    // The store sets an unreadable file aside when it opens one; open a copy
    // so that looking never moves the player's file.
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("zusave-" + std::to_string(::getpid()) + ".json");
    std::error_code ec;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::cerr << "zusave: cannot read " << file << ": " << ec.message() << '\n';
        return 1;
    }
    const engine::Preferences prefs(copy);
    std::filesystem::remove(copy, ec);
    const std::string aside = copy.filename().string() + ".bad-";
    for (const auto& entry : std::filesystem::directory_iterator(copy.parent_path(), ec))
        if (entry.path().filename().string().rfind(aside, 0) == 0)
            std::filesystem::remove(entry.path(), ec);
    std::cout << "imtmp_0: " << prefs.get_int(SAVELOAD_100::KEY_IMTMP, 0) << '\n';
    for (int n = 0; prefs.has(SAVELOAD_100::BACKUP_KEY_PREFIX + std::to_string(n)); ++n)
        std::cout << "kept unreadable save: " << SAVELOAD_100::BACKUP_KEY_PREFIX << n << '\n';

    if (prefs.has(SAVELOAD_100::PREVIOUS_KEY))
        std::cout << "previous save kept: " << SAVELOAD_100::PREVIOUS_KEY << '\n';
    if (prefs.is_unreadable(SAVELOAD_100::FILENAME_FORMAT_SAVE)) {
        std::cerr << "zusave: the save's entry in the preference file cannot be read\n";
        return 1;
    }
    std::string text = prefs.get_string(SAVELOAD_100::FILENAME_FORMAT_SAVE);
    if (!prefs.set_aside_file().empty()) {
        std::cerr << "zusave: the preference file does not parse\n";
        for (const std::string& salvaged : prefs.salvage_strings(SAVELOAD_100::FILENAME_FORMAT_SAVE))
            if (SAVELOAD_100::Verify(salvaged).ok) {
                std::cout << "save recovered from the damaged file:\n";
                text = salvaged;
                break;
            }
        if (text.empty())
            return 1;
    }
    if (text.empty()) {
        std::cout << "no save\n";
        return 0;
    }
    const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(text);
    if (!checked.ok) {
        if (const FB_ZU_SAVE::Save* readable = checked.readable_save())
            std::cout << ZUSaveDump::ToText(*readable) << '\n';
        std::cerr << "zusave: the save cannot be read: " << checked.reason << '\n';
        if (checked.readable)
            std::cerr << "zusave: shown as far as it reads; bytes that are not UTF-8 are shown as U+FFFD\n";
        return 1;
    }
    std::cout << ZUSaveDump::ToText(*checked.save()) << '\n';
    return 0;
}
