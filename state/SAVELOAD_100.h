#pragma once
// The save writer and reader: the live state <-> the FlatBuffers save
// (FB_ZU_SAVE.fbs), stored as Base64 text in preference "dat100" beside the
// int preference "imtmp_0" (100: a save restored by transfer code waits to be
// loaded; 0 after every local save).
//
// Writing (SaveUserData) builds the save from the local user and a record
// (ZUSaveLiveState) that the registered providers fill at that moment, each
// controller its own part (ZUSaveProvider), seals it with a CRC-32 trailer
// (engine/Checksum.h: readers that ignore trailing bytes, like the backend's,
// still read it), stores it and flushes the preference store, which writes its
// file atomically: a crash at any point leaves the previous save whole on
// disk. The save it replaces, when that one passes Verify, moves to
// "dat100_prev" in the same write: one generation of backup. Without a live
// provider (the battle controller not initialised, or gone) nothing is written.
//
// Reading is two-phase. Verify() checks everything first — strict Base64, the
// checksum trailer, the "SAVE" identifier, the FlatBuffers verifier (on a
// buffer aligned for the save's widest field), vectors of structs at aligned
// places, every table, ticket, balance text and the search record present,
// balance texts readable, every text valid UTF-8, item and shop indices not
// negative, gear states known — without touching any state. Only a save that
// passes is applied; applying cannot fail. Entries past the fixed arrays (42
// purchase counters, 22 tutorial flags, 10 gear slots, 10 magics, 5 dungeons)
// are ignored; missing magics and dungeons get default records.
//
// Saves without the trailer ("unsealed", written before it existed) are read
// only where they can be told apart from damage: their length is a whole
// number of 8-byte units (FlatBuffers pads every save so), their end shows no
// remains of a trailer (engine/Checksum.h), and this data folder has never
// held a sealed save (preference SEALED_KEY, set by every save written or
// stored since). Every unsealed save accepted is logged; the next write seals
// it, and one that becomes the backup is sealed on the way.
//
// The stored save cannot be used when it fails verification, when "dat100"
// is an entry the preference store could not read, or when it is empty or
// absent. Then (contract for the start-up shell):
// - a text that is there (for an unreadable entry, the entry's JSON) is kept
//   under the first free key "dat100_bad_<n>" (n = 0, 1, ...; the same text is
//   kept once) and the store is flushed;
// - the failure is logged as an error with the reason and the backup key, never
//   with the save text (it holds the user id);
// - when "dat100_prev" passes Verify, it becomes "dat100" again, is loaded,
//   and LoadUserData returns RESTORED (the shell tells the player);
// - when the whole preference file was set aside (it did not parse), the
//   newest save that file still holds and that passes Verify is stored and
//   loaded: RECOVERED (the shell tells the player);
// - otherwise "dat100" is left as it is; with no text at all NO_SAVE, else
//   FAILED: the local user starts as a new player but
//   holds every save (ZULocalUser::IsSaveHeldAfterFailedLoad) until the shell
//   has told the player and the player chose to start over
//   (ZULocalUser::ConfirmNewPlayerAfterFailedLoad) — or restores a save by
//   transfer code instead.
// A save that loaded but with which the game cannot start (SetAsideCurrent)
// takes the same way out.
//
// A downloaded save (transfer) goes through Verify() too: OverWriteUserData
// stores nothing and returns false for a save that fails; one that passes is
// stored sealed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Preferences.h"
#include "state/FB_ZU_SAVE_generated.h"
#include "state/ZULocalUser.h"
#include "state/ZUSaveLiveState.h"
#include "state/ZUSaveProvider.h"

class SAVELOAD_100 {
public:
    static constexpr int VERSION_SAVEFILE = 100;
    static constexpr const char* FILENAME_FORMAT_SAVE = "dat100";
    static constexpr const char* KEY_IMTMP = "imtmp_0";
    static constexpr const char* BACKUP_KEY_PREFIX = "dat100_bad_";
    // The good save before the last one.
    static constexpr const char* PREVIOUS_KEY = "dat100_prev";
    // Int 1 once this data folder has held a sealed save.
    static constexpr const char* SEALED_KEY = "dat100_sealed";
    // Every save's length is a multiple of this (the widest field's alignment).
    static constexpr size_t SAVE_ALIGN = 8;
    static constexpr int SIGNATURE = 0x5A55100; // written, never compared
    // The PVP ticket's stored time: no refill time is saved for it.
    static constexpr double PVP_TICKET_TIME = 1234.0;

    // Whether Verify may accept a save without the checksum trailer.
    enum class UNSEALED { ACCEPT, REFUSE };

    // The outcome of Verify: the decoded bytes of a sound save, or why not.
    struct Checked {
        bool ok = false;
        // It carried a sound checksum trailer.
        bool sealed = false;
        // It passed the structure checks: its bytes are kept and may be
        // walked (for showing it), even when a later check failed.
        bool readable = false;
        std::string reason;
        // Without the trailer; from operator new, so aligned for any field.
        std::vector<uint8_t> bytes;
        const FB_ZU_SAVE::Save* save() const { return ok ? FB_ZU_SAVE::GetSave(bytes.data()) : nullptr; }
        const FB_ZU_SAVE::Save* readable_save() const { return readable ? FB_ZU_SAVE::GetSave(bytes.data()) : nullptr; }
    };

    // A controller that fills its part of the save, registered when the
    // battle controller's initialisation has finished; held weakly, so a
    // destroyed controller simply fills nothing (ZUSaveProviders).
    static void AddSaveProvider(engine::Ref<ZUSaveProvider> provider);
    static void AddSaveProvider(std::weak_ptr<ZUSaveProvider> provider);
    static void RemoveSaveProvider(const ZUSaveProvider* provider);
    // True while no provider is alive (nothing may be saved).
    static bool CheckNullError();

    // Builds and stores the save. isSuccess false when not allowed (empty text
    // returned), or when encoding or storing failed (previous "dat100" kept on
    // disk). The Base64 text is returned only on success with isReturnString.
    static std::string SaveUserData(bool& isSuccess, bool isReturnString);
    // The save's bytes for the local user and a live state, sealed; no storing.
    // Caps the record's dungeons in place (CapDungeon).
    static std::vector<uint8_t> BuildSave(const ZULocalUser& user, ZUSaveLiveState& live);
    // The save's dungeon rule, in the live record as well as in the save:
    // difficulty 6 or more becomes 5, progress 10 or more becomes 9 (values
    // below 0 pass). The dungeon controller applies it to its own records
    // when it fills the save, since the writer's record is a fresh copy.
    static void CapDungeon(ZUDungeonData& dungeon);

    // Reads "dat100" into the user: LOADED, or as the contract above says
    // (NO_SAVE, RESTORED, RECOVERED, FAILED; nothing changed for NO_SAVE and
    // FAILED).
    // isNewLogin: the cloud-function client's new-login flag; when set the
    // unconfirmed diamonds are not restored.
    static ZULocalUser::LOAD_RESULT LoadUserData(ZULocalUser& user, bool isNewLogin = false);

    // Every check of a stored or downloaded save, before anything changes.
    static Checked Verify(std::string_view base64Dat, UNSEALED unsealed = UNSEALED::ACCEPT);
    // The policy for saves stored in this data folder.
    static UNSEALED StoredPolicy();
    // Fills the user from a verified save.
    static void Apply(const FB_ZU_SAVE::Save& save, ZULocalUser& user, bool isNewLogin);

    // Stores a downloaded save under "dat100" when it passes Verify (the local
    // save it replaces becomes the backup), and flushes; false (nothing
    // stored) otherwise.
    static bool OverWriteUserData(std::string_view base64Dat);
    // "dat100" is not empty, or is an entry the preference store could not read.
    static bool IsExistFile();
    // Keeps an unreadable save's text under the first free backup key (or the
    // one that already holds it) and returns that key.
    static std::string KeepBadSave(const std::string& text);
    // The loaded "dat100" is one the game cannot start with: it is kept
    // under a backup key and replaced by the previous save when that passes
    // Verify (true), else removed (false); flushed. The caller reloads.
    static bool SetAsideCurrent(const std::string& reason);

private:
    // Before "dat100" is replaced: a good current save becomes the backup.
    static void KeepPrevious(engine::Preferences& prefs, const std::string& replacement);
    // The Base64 text of a verified save, sealed.
    static std::string SealedText(const Checked& checked);
    // A save now stored sealed: the folder is marked.
    static void MarkSealed(engine::Preferences& prefs);
    // The previous save in place of the current one: RESTORED or FAILED.
    static ZULocalUser::LOAD_RESULT RestorePrevious(ZULocalUser& user, bool isNewLogin);
    // From a preference file set aside: RECOVERED or NO_SAVE.
    static ZULocalUser::LOAD_RESULT RecoverFromSetAsideFile(ZULocalUser& user, bool isNewLogin);
};
