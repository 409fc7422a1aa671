#pragma once
// Deployment values and developer switches of the options menu, one set per
// running App. The addresses are harmless defaults, replaced by the
// deployment's own; they are never written to the log.
#include <string>
#include <string_view>

struct OptionSettings {
    // The support mail address of the contact mail.
    std::string supportMail = "support@example.invalid";
    // The game's community web page.
    std::string communityUrl = "https://example.invalid/community";
    // The developer's reset entry (every preference deleted, the save
    // included). Off in a player's menu; a debug run turns it on before the
    // menu is first shown.
    bool enableTestReset = false;

    // The running App's settings.
    static OptionSettings& Current();

    // Only web pages and mail addresses are handed to the platform.
    static bool IsOpenableUrl(std::string_view url);
    // A plain address ("name@host"): no blank, no markup or URL delimiters.
    static bool IsPlainMailAddress(std::string_view address);
};
