// Checks the four language files against each other, against the key families
// the screens build from item numbers, and against every literal key the game's
// sources look up. A missing key does not crash the game, it shows the key
// itself on screen, so only these checks catch it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = ZU_TEST_SOURCE_DIR;
const char* const kLanguages[] = {"en", "ko", "jp", "cht"};

// One parsed language file: key -> text, plus every problem found on the way.
struct LanguageFile {
  std::map<std::string, std::string> texts;
  std::vector<std::string> problems;
};

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and
// values past U+10FFFF included), or npos when the whole text is valid.
size_t FirstInvalidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    uint32_t cp = 0;
    if (b < 0x80) { ++i; continue; }
    if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
    else return i;
    if (i + len > s.size()) return i;
    for (size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return i;
      cp = (cp << 6) | (c & 0x3F);
    }
    const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += len;
  }
  return std::string_view::npos;
}

std::vector<std::string> SplitAt(std::string_view s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == sep) {
      parts.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Reads the file the way the game does (lines at "\n", cells at "\t", cell 0
// "//" = comment, cell 1 key, cell 2 text) and is strict where the game is
// lenient: a line the game would load wrongly or not at all is a problem here.
LanguageFile ParseLanguageText(std::string_view whole) {
  LanguageFile file;
  if (const size_t bad = FirstInvalidUtf8(whole); bad != std::string_view::npos) {
    file.problems.push_back("invalid UTF-8 at byte " + std::to_string(bad));
  }
  if (whole.starts_with("\xEF\xBB\xBF")) {
    file.problems.push_back("starts with a byte order mark (hides the first comment marker)");
  }
  const std::vector<std::string> lines = SplitAt(whole, '\n');
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::string where = "line " + std::to_string(n + 1) + ": ";
    if (line.empty() && n + 1 == lines.size()) break;  // the piece after the final line break
    if (line.find('\r') != std::string::npos) {
      file.problems.push_back(where + "carriage return (the loader keeps it in the text)");
    }
    const std::vector<std::string> cells = SplitAt(line, '\t');
    if (cells[0] == "//") continue;
    if (cells.size() < 3) {
      file.problems.push_back(where + "fewer than three cells");
      continue;
    }
    const std::string& key = cells[1];
    if (key.empty()) {
      file.problems.push_back(where + "empty key");
      continue;
    }
    if (key.find_first_of(" \r\n") == 0 || key.find_last_of(" \r\n") == key.size() - 1) {
      file.problems.push_back(where + "key \"" + key + "\" has surrounding blanks");
    }
    if (cells[2].empty()) file.problems.push_back(where + "empty text for \"" + key + "\"");
    if (!file.texts.emplace(key, cells[2]).second) {
      file.problems.push_back(where + "duplicate key \"" + key + "\"");
    }
  }
  return file;
}

fs::path LanguagePath(const std::string& lang) {
  return kSourceDir / "content" / "texts" / ("LocalizedString - " + lang);
}

const std::map<std::string, LanguageFile>& AllLanguages() {
  static const std::map<std::string, LanguageFile> files = [] {
    std::map<std::string, LanguageFile> m;
    for (const char* lang : kLanguages) {
      const auto text = ReadWholeFile(LanguagePath(lang));
      LanguageFile f;
      if (text) f = ParseLanguageText(*text);
      else f.problems.push_back("cannot read " + LanguagePath(lang).string());
      m.emplace(lang, std::move(f));
    }
    return m;
  }();
  return files;
}

std::string Join(const std::vector<std::string>& items, size_t limit = 40) {
  std::string out;
  for (size_t i = 0; i < items.size() && i < limit; ++i) out += "\n  " + items[i];
  if (items.size() > limit) out += "\n  ... " + std::to_string(items.size() - limit) + " more";
  return out;
}

// Keys missing from any of the four files.
std::vector<std::string> MissingEverywhere(const std::vector<std::string>& keys) {
  std::vector<std::string> missing;
  for (const auto& [lang, file] : AllLanguages()) {
    for (const auto& key : keys) {
      if (!file.texts.contains(key)) missing.push_back(lang + ": " + key);
    }
  }
  return missing;
}

// Highest value of cell 1 (the row index) + 1 over the data rows of a design
// sheet; the sheets live in content/sheets/db/ under their resource names.
std::optional<int> SheetRowCount(const std::string& sheet) {
  for (const fs::path& dir : {kSourceDir / "content" / "sheets" / "db", kSourceDir / "content" / "sheets"}) {
    const auto text = ReadWholeFile(dir / sheet);
    if (!text) continue;
    int rows = 0;
    for (const auto& line : SplitAt(*text, '\n')) {
      const auto cells = SplitAt(line, '\t');
      if (cells.size() < 2 || cells[0] == "//" || cells[1].empty()) continue;
      try {
        rows = std::max(rows, std::stoi(cells[1]) + 1);
      } catch (const std::exception&) {
      }
    }
    return rows;
  }
  return std::nullopt;
}

// Key families built from an item number: prefix + n for n in [0, count).
// A family sized by a sheet takes the sheet's row count, never below `count`.
struct KeyFamily {
  const char* prefix;
  int count;
  const char* sheet;  // nullptr: fixed size
};

const KeyFamily kFamilies[] = {
    {"uiPopup", 67, nullptr},        // PopupCommon::DESC
    {"uiPopup_dia", 9, nullptr},     // PopupCommonDia::DESC
    {"m", 137, "DB - Japan - zaff minionDB.tsv"},
    {"minion_desc", 137, "DB - Japan - zaff minionDB.tsv"},
    {"r", 1, "DB - Kakao - relicDB.tsv"},
    {"re", 27, nullptr},             // RELIC_EFFECT
    {"q", 1, "DB - questDB.tsv"},
    {"magic", 10, nullptr},          // MAGIC_INDEX
    {"magicDesc", 10, nullptr},
    {"shop", 42, nullptr},           // SHOP_INDEX
    {"shopDesc", 42, nullptr},
    {"token_", 14, nullptr},         // TOKEN
    {"uiDifficulty", 6, nullptr},
    {"uiGear_", 10, nullptr},        // GEAR_INDEX
    {"ground", 19, nullptr},         // league grounds, 0 = not placed
    {"tip", 19, nullptr},            // MAX_TIP
};

// Plain keys the screens look up, whether or not their code exists yet.
const char* const kNamedKeys[] = {
    // time texts and timers
    "in1min", "inMin", "inHour", "inDay", "longTimeAgo", "afterSoon", "afterMin", "afterHour", "afterDay",
    "longTimeAfter", "uiRemainTime",
    // network wait, start-up, effect popups, options, transfer
    "uiNetWaiting", "uiNetWaitingDelayed", "uiNetWaitingLast", "uiLoadUnsyncDevice", "uiShopPurchaseDesc",
    "uiDailyRewardDesc", "uiTitleBuffRebirth", "uiName", "uiId", "uiTotalRebirth", "uiMaxStage", "uiTotalMedals",
    "uiLanguage", "uiLenNotAllow", "uiInpuNameError", "uiNameDuplicate", "uiLoadOption", "uiLoadDesc",
    "uiLoadRebirthDesc", "uiLoadOptionRebirth",
    // mail, coupons, stage counter
    "uiLeagueMsgTitle", "uiLeagueMsgDesc", "uiEventMsgTitle", "uiEventMsgDesc", "uiWeekLeagueMsgTitle",
    "uiWeekLeagueMsgDesc", "uiCouponEmpty", "uiCouponError0", "uiCouponError1", "uiAlreadyUsedCoupon",
    "uiCouponError3", "uiCouponError5", "uiCouponGet", "uiSkipTitle", "uiSkipStage", "uiStage", "uiStageTitle",
    // the messenger account's entries, the free-dia wall
    "lblKakaoLogout", "lblKakaoLeave", "uiKakaoLogoutConfirm", "uiKakaoLeaveConfirm1", "uiKakaoLeaveConfirm2",
    "uiKakaoLeaveError", "uiKakaoLoggedOut", "uiKakaoLeft", "uiGameClosing", "uiOfferWallEmpty",
    // magic, minions, relics
    "uiMagicOpen", "uiUpgrade", "uiMax", "uiConditionMagicOpen", "uiInUse", "Lv.{0}", "uiLevelup", "uiLevup",
    "uiBuy", "uiMaxLevel", "uiMinionDeckSlotBuy", "uiMinionInvenSlotBuy", "uiRelicInvenSlotBuy", "uiSellMinion",
    "uiWillYouSellMinion", "uiSellMinionDesc", "uiDoSell", "uiMoveBarrack", "uiMoveDeckMinion", "human", "elf",
    "orc", "undead", "none", "healing_magic", "melee_physic_atk", "melee_magic_atk", "ranger_physic_atk",
    "ranger_magic_atk", "hp", "atk magic", "atk physic", "def physic", "def magic", "recall time", "sec", "speed",
    "atk range", "atk delay", "relicSlotBuy", "uiNoneCurrentRelic", "uiEquiping", "uiGearType", "uiMaxRelicLevel",
    "uiLockedRelicSlot",
    // quests, daily quests, shop, dungeons
    "uiQuestStart", "uiLock", "uiON", "uiOFF", "uiQuest", "questReward:", "questTime:", "questUpgrade:",
    "uiQuestBuffDesc", "uiQuestBuffOpenCondition", "uiQuestBuffOpenConditionPrev", "uiQuestBuffCondition",
    "uiGetNewDailyQuests", "showAds", "uiDescGetGoldAds", "uiDescGetGoldDia", "uiNone",
    // PVP
    "uiTier", "uiLeagueTitle", "uiWeekLeagueClose:", "uiLeagueClose:", "uiWeekLeagueCloseDesc",
    "uiLeagueCloseDesc", "uiAttack", "uiDefense", "uiWin", "uiLose", "uiEnemyPvpNotInclude", "uiPvpCurrRating:",
    "uiAttackVictory", "uiDefenseVictory", "uiAttackLose", "uiDefenseLose", "uiLeagueResult",
    // tutorial pages, in step order
    "tuto_first_start_0", "tuto_first_start_1", "tuto_first_start_2", "tuto_first_start_3", "tuto_first_start_4",
    "tuto_minion_0", "tuto_minion_1", "tuto_minion_2", "tuto_m_store_0", "tuto_m_store_1", "tuto_input_0",
    "tuto_input_1", "tuto_input_2", "tuto_rebirth_0", "tuto_rebirth_first_0", "tuto_rebirth_first_1",
    "tuto_rebirth_first_2", "tuto_dungeon_0", "tuto_dungeon_1", "tuto_relic_0", "tuto_relic_1", "tuto_magic_0",
    "tuto_magic_1", "tuto_magic_2", "tuto_pvp_0", "tuto_pvp_1", "tuto_auto_quest_0",
    "tuto_first_press_quest_open_0", "tuto_first_press_quest_start_0", "tuto_first_press_minion_upgrade_0",
    "tuto_first_press_minion_detail_0", "tuto_first_press_minion_detail_1", "tuto_first_press_minion_detail_2",
    "tuto_first_press_minion_reinforce_0", "tuto_first_press_dungeon_search_0",
    "tuto_first_press_dungeon_search_1", "tuto_first_press_dungeon_search_2", "tuto_first_shop_0",
    "tuto_first_shop_1",
};

// Texts the callers use as formats, with the number of values they pass.
// Every other text is shown as it stands and must hold no braces at all.
const std::map<std::string, int> kFormatArgs = {
    {"inMin", 1}, {"inHour", 1}, {"inDay", 1}, {"afterMin", 1}, {"afterHour", 1}, {"afterDay", 1},
    {"uiLoadUnsyncDevice", 1}, {"uiShopPurchaseDesc", 1}, {"uiDailyRewardDesc", 1}, {"uiLeagueMsgTitle", 1},
    {"uiWeekLeagueMsgTitle", 1}, {"uiCouponGet", 2}, {"uiSkipStage", 1}, {"uiConditionMagicOpen", 1},
    {"Lv.{0}", 1}, {"uiMinionDeckSlotBuy", 1}, {"uiMinionInvenSlotBuy", 1}, {"uiRelicInvenSlotBuy", 1},
    {"relicSlotBuy", 2}, {"uiQuestBuffOpenCondition", 1}, {"uiQuestBuffCondition", 1}, {"uiLeagueResult", 1},
    {"tuto_rebirth_0", 2}, {"shopDesc10", 1}, {"shopDesc11", 1}, {"uiStageTitle", 1},
    {"magicDesc0", 2}, {"magicDesc1", 2}, {"magicDesc2", 1}, {"magicDesc3", 1}, {"magicDesc4", 1},
    {"magicDesc5", 2}, {"magicDesc6", 1}, {"magicDesc7", 3}, {"magicDesc8", 3}, {"magicDesc9", 1},
};

// Placeholder numbers of a text, or nullopt when a brace is not part of "{n}".
std::optional<std::set<int>> Placeholders(const std::string& text) {
  std::set<int> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '}') return std::nullopt;
    if (text[i] != '{') continue;
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j == i + 1 || j >= text.size() || text[j] != '}') return std::nullopt;
    found.insert(std::stoi(text.substr(i + 1, j - i - 1)));
    i = j;
  }
  return found;
}

// Every key passed as a lone string literal to GetLocalizedString in the
// game's own sources (tests, benchmarks, content and build folders left out).
std::map<std::string, std::string> LiteralKeysInSources() {
  static const std::set<std::string> kSkipDirs = {"tests", "bench", "content", "scripts", "cmake"};
  static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
  // The text lookup and the screens' label helper both take a key.
  static const std::string kCalls[] = {"GetLocalizedString(", "Localized("};
  std::map<std::string, std::string> keys;  // key -> first file using it
  for (auto it = fs::recursive_directory_iterator(kSourceDir); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory()) {
      if (it.depth() == 0 && (kSkipDirs.contains(name) || name.starts_with("build"))) it.disable_recursion_pending();
      if (name.starts_with(".")) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !kExtensions.contains(it->path().extension().string())) continue;
    const auto text = ReadWholeFile(it->path());
    if (!text) continue;
    for (const std::string& call : kCalls)
    for (size_t at = text->find(call); at != std::string::npos; at = text->find(call, at + 1)) {
      if (call[0] == 'L' && at > 0 && (std::isalnum(static_cast<unsigned char>((*text)[at - 1])) || (*text)[at - 1] == '_'))
        continue;  // part of a longer name
      size_t i = at + call.size();
      while (i < text->size() && (*text)[i] == ' ') ++i;
      if (i >= text->size() || (*text)[i] != '"') continue;
      std::string key;
      bool closed = false;
      for (++i; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c == '\\' && i + 1 < text->size()) { key += (*text)[++i]; continue; }
        if (c == '"') { closed = true; ++i; break; }
        if (c == '\n') break;
        key += c;
      }
      while (i < text->size() && (*text)[i] == ' ') ++i;
      // Only a literal that is the whole argument is a key ("shop" + n is a prefix).
      if (closed && i < text->size() && (*text)[i] == ')') {
        keys.emplace(key, fs::relative(it->path(), kSourceDir).string());
      }
    }
    // Screen labels are named "lbl..." wherever a builder keeps them.
    for (size_t at = text->find("\"lbl"); at != std::string::npos; at = text->find("\"lbl", at + 1)) {
      size_t end = at + 1;
      while (end < text->size() && (std::isalnum(static_cast<unsigned char>((*text)[end])) || (*text)[end] == '_')) ++end;
      if (end < text->size() && (*text)[end] == '"' && end > at + 4)
        keys.emplace(text->substr(at + 1, end - at - 1), fs::relative(it->path(), kSourceDir).string());
    }
  }
  return keys;
}

TEST(TextKeysParser, FlagsLinesTheGameWouldLoadWrongly) {
  struct Case {
    const char* what;
    std::string text;
    const char* expected;  // part of the problem text
  };
  const Case cases[] = {
      {"two cells", "g\tkeyOnly\n", "fewer than three cells"},
      {"empty key", "g\t\ttext\n", "empty key"},
      {"duplicate", "g\ta\tone\ng\ta\ttwo\n", "duplicate key \"a\""},
      {"CRLF line ends", "g\ta\tone\r\n", "carriage return"},
      {"broken UTF-8", "g\ta\t\xE2\x82\n", "invalid UTF-8"},
      {"overlong UTF-8", "g\ta\t\xC0\xAF\n", "invalid UTF-8"},
      {"byte order mark", "\xEF\xBB\xBF//\theader\ng\ta\tone\n", "byte order mark"},
      {"blank in key", "g\ta \tone\n", "surrounding blanks"},
      {"empty line inside", "g\ta\tone\n\ng\tb\ttwo\n", "fewer than three cells"},
  };
  for (const auto& c : cases) {
    const LanguageFile f = ParseLanguageText(c.text);
    const bool found = std::any_of(f.problems.begin(), f.problems.end(),
                                   [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
    EXPECT_TRUE(found) << c.what << ": expected \"" << c.expected << "\", got" << Join(f.problems);
  }

  const LanguageFile good = ParseLanguageText("//\tcomment\tignored\ng\ta\tone\textra\n//\nui\tb\t{0} two\n");
  EXPECT_TRUE(good.problems.empty()) << Join(good.problems);
  EXPECT_EQ(good.texts.size(), 2u);
  EXPECT_EQ(good.texts.at("a"), "one");
  EXPECT_EQ(good.texts.at("b"), "{0} two");
}

TEST(TextKeys, EveryFileIsWellFormed) {
  for (const auto& [lang, file] : AllLanguages()) {
    EXPECT_TRUE(file.problems.empty()) << "LocalizedString - " << lang << ":" << Join(file.problems);
    EXPECT_FALSE(file.texts.empty()) << lang;
  }
}

TEST(TextKeys, AllFourFilesHoldTheSameKeys) {
  const auto& files = AllLanguages();
  const auto& en = files.at("en").texts;
  for (const auto& [lang, file] : files) {
    std::vector<std::string> onlyEn, onlyHere;
    for (const auto& [key, text] : en) {
      if (!file.texts.contains(key)) onlyEn.push_back(key);
    }
    for (const auto& [key, text] : file.texts) {
      if (!en.contains(key)) onlyHere.push_back(key);
    }
    EXPECT_TRUE(onlyEn.empty()) << lang << " lacks:" << Join(onlyEn);
    EXPECT_TRUE(onlyHere.empty()) << lang << " has keys English lacks:" << Join(onlyHere);
  }
}

TEST(TextKeys, FormatsHoldOnlyTheValuesTheirCallersPass) {
  std::vector<std::string> bad;
  const auto& en = AllLanguages().at("en").texts;
  for (const auto& [lang, file] : AllLanguages()) {
    for (const auto& [key, text] : file.texts) {
      const auto found = Placeholders(text);
      const auto args = kFormatArgs.find(key);
      const int allowed = args == kFormatArgs.end() ? 0 : args->second;
      if (!found) {
        bad.push_back(lang + " " + key + ": stray brace in \"" + text + "\"");
      } else if (!found->empty() && *found->rbegin() >= allowed) {
        bad.push_back(lang + " " + key + ": uses {" + std::to_string(*found->rbegin()) + "} but gets " +
                      std::to_string(allowed) + " value(s)");
      } else if (const auto enIt = en.find(key); args != kFormatArgs.end() && enIt != en.end()) {
        // A translation that drops a value hides what the other languages show.
        const auto inEnglish = Placeholders(enIt->second);
        if (inEnglish && *inEnglish != *found) bad.push_back(lang + " " + key + ": placeholders differ from English");
      }
    }
  }
  EXPECT_TRUE(bad.empty()) << Join(bad);
}

TEST(TextKeys, NumberedFamiliesCoverTheirRanges) {
  for (const auto& family : kFamilies) {
    int count = family.count;
    if (family.sheet) {
      const auto rows = SheetRowCount(family.sheet);
      ASSERT_TRUE(rows.has_value()) << "design sheet \"" << family.sheet << "\" not found under content/sheets/";
      count = std::max(count, *rows);
    }
    std::vector<std::string> keys;
    for (int n = 0; n < count; ++n) keys.push_back(family.prefix + std::to_string(n));
    const auto missing = MissingEverywhere(keys);
    EXPECT_TRUE(missing.empty()) << "\"" << family.prefix << "{0}\" for 0.." << count - 1 << ":" << Join(missing);
  }
}

TEST(TextKeys, KeysNamedByTheScreensExist) {
  const std::vector<std::string> keys(std::begin(kNamedKeys), std::end(kNamedKeys));
  const auto missing = MissingEverywhere(keys);
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

TEST(TextKeys, EveryLiteralKeyInTheSourcesExists) {
  std::vector<std::string> missing;
  for (const auto& [key, file] : LiteralKeysInSources()) {
    for (const auto& [lang, texts] : AllLanguages()) {
      if (!texts.texts.contains(key)) missing.push_back(lang + ": \"" + key + "\" (" + file + ")");
    }
  }
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

}  // namespace
