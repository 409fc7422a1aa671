// zubackend: the stand-in backend served over HTTP on 127.0.0.1.
//
//   zubackend [--port N] [--db PATH] [--data-dir DIR] [--token TOKEN | --token-file PATH]
//   zubackend admin [--db PATH] [--data-dir DIR] maintenance on|off
//   zubackend admin ... ban UID on|off
//   zubackend admin ... update-must VERSION|off      (VERSION = MAJOR.MINOR)
//   zubackend admin ... update-need VERSION|off
//   zubackend admin ... rebirth-codes UID   (new codes for the kept rebirth saves)
//   zubackend admin ... offerwall UID AMOUNT (the account's offer-wall balance)
//   zubackend admin ... mail UID|all TOKEN VALUE [TOKEN VALUE] [title=T] [text=T] [type=N] [lver=N] [days=N]
//   zubackend admin ... coupon CODE TOKEN VALUE [days=N] [single]
//     (TOKEN: the currency number, 2 diamonds; a coupon may also give 100, a
//     random minion. type: 0 plain, 1 weekly league, 2 event, 3 league reward.
//     single: the first account to use the coupon uses it up.)
//
// The token comes from --token, else the environment variable
// ZU_BACKEND_TOKEN, else a fresh random one written to --token-file (by
// default <data-dir>/backend.token, readable by the owner only). It is never
// printed or logged, and neither are the account secrets the requests carry
// in their X-ZU-Account-Secret header.
#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"
#include "backend/GiftAdmin.h"
#include "backend/SecureRandom.h"
#include "engine/FileUtil.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The parsed command line for both modes; ok turns false on bad input, and the caller then shows
// the usage.
struct Args {
    int port = 0;
    std::string db;
    std::string dataDir = ".";
    std::string token;
    std::string tokenFile;
    // Empty: the build's content folder.
    std::string contentDir;
    // Words that are not options, in their order; the admin commands read them by position.
    std::vector<std::string> rest;
    bool ok = true;
    bool help = false;
};

// Parsing begins at `from`, which skips the program name and, in admin mode, the word admin as
// well.
Args Parse(int argc, char** argv, int from)
{
    Args a;
    for (int i = from; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument as the option's value and moves i past it, so the loop does
        // not read it as an option. At the end of the line it clears ok and returns an empty
        // string.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                a.ok = false;
                return {};
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--port") {
            // stoi throws on text without a number, on a missing value and on overflow, and each
            // of these ends as a usage error.
            try {
                a.port = std::stoi(next());
            } catch (...) {
                a.ok = false;
            }
            if (a.port < 0 || a.port > 65535)
                a.ok = false;
        } else if (arg == "--db") {
            a.db = next();
        } else if (arg == "--data-dir") {
            a.dataDir = next();
        } else if (arg == "--token") {
            a.token = next();
        } else if (arg == "--token-file") {
            a.tokenFile = next();
        } else if (arg == "--content-dir") {
            a.contentDir = next();
        } else if (arg.rfind("--", 0) == 0) {
            // An unknown word starting with two dashes is refused, so a mistyped option does not
            // slip in among the positional words.
            a.ok = false;
        } else {
            a.rest.push_back(arg);
        }
    }
    // The default paths are built after the loop, so --data-dir counts wherever it stands: /srv/x
    // gives /srv/x/backend.sqlite unless --db names another file.
    if (a.db.empty())
        a.db = (std::filesystem::path(a.dataDir) / "backend.sqlite").string();
    if (a.tokenFile.empty())
        a.tokenFile = (std::filesystem::path(a.dataDir) / "backend.token").string();
    return a;
}

constexpr const char* kUsage =
    "usage: zubackend [--port N] [--db PATH] [--data-dir DIR] [--token TOKEN | --token-file PATH]\n"
    "       zubackend admin [--db PATH] [--data-dir DIR] maintenance on|off\n"
    "       zubackend admin ... ban UID on|off\n"
    "       zubackend admin ... update-must MAJOR.MINOR|off\n"
    "       zubackend admin ... update-need MAJOR.MINOR|off\n"
    "       zubackend admin ... rebirth-codes UID\n"
    "       zubackend admin ... offerwall UID AMOUNT\n"
    "       zubackend admin ... mail UID|all TOKEN VALUE [TOKEN VALUE] [title=T] [text=T] [type=N] [lver=N] [days=N]\n"
    "       zubackend admin ... coupon CODE TOKEN VALUE [days=N] [single]\n"
    "  --data-dir DIR  the database and token file (default: the current folder;\n"
    "                  made, readable by you only, when it does not exist)\n"
    "  --token-file    where the token is written (default DIR/backend.token);\n"
    "                  zugame --backend reads it with --backend-token-file\n"
    "  --content-dir DIR  the game's built content, whose db/zudb prices the\n"
    "                  requests (default: this build's content folder)\n";

int Usage()
{
    std::cerr << kUsage;
    return 2;
}

// The comma expressions set `out` and return true in one statement; for other words `out` keeps
// its value.
bool OnOff(const std::string& word, bool& out)
{
    if (word == "on")
        return out = true, true;
    if (word == "off")
        return out = false, true;
    return false;
}

bool Number(const std::string& text, int64_t& out)
{
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        // The whole text must be used up: in "12x" stoll reads 2 of 3 characters, so the answer is
        // false although `out` already holds 12. Callers must look at the result before using the
        // number.
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// The "key=value" (or bare "key") words after the positional ones.
void Options(const std::vector<std::string>& words, size_t from, std::map<std::string, std::string>& out)
{
    for (size_t i = from; i < words.size(); ++i) {
        // The split is at the first equals sign, so title=a=b gives the key title with the value
        // a=b. A key given twice keeps its last value.
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos)
            out[words[i]] = "";
        else
            out[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
}

// Turns an outcome into the exit status: 1 with the problem on stderr, or 0 with the count on
// stdout. Status 2 is kept for usage errors.
int Report(const backend::AdminOutcome& outcome, const char* what)
{
    if (!outcome.ok) {
        std::cerr << outcome.problem << "\n";
        return 1;
    }
    std::cout << what << " " << outcome.count << "\n";
    return 0;
}

int AdminMail(const Args& a)
{
    const auto& r = a.rest;
    backend::MailDraft draft;
    size_t next = 4;
    // The size is tested first, so the words behind the recipient are read only when they exist.
    if (r.size() < 4 || !Number(r[2], draft.r0Token) || !Number(r[3], draft.r0Value))
        return Usage();
    // A second reward is recognised by two more words of which the first has no equals sign. In
    // `mail all 2 100 5 10 title=Hi` the pair 5 10 becomes the second reward and the options start
    // at word 6.
    if (r.size() >= 6 && r[4].find('=') == std::string::npos) {
        if (!Number(r[4], draft.r1Token) || !Number(r[5], draft.r1Value))
            return Usage();
        next = 6;
    }
    std::map<std::string, std::string> options;
    Options(r, next, options);
    // A known key with a bad number fails its own condition, falls through to the last branch and
    // refuses the whole command. Accepted days run from 1 to 36499; days=7 becomes 604800 seconds.
    for (const auto& [key, value] : options) {
        int64_t n = 0;
        if (key == "title")
            draft.title = value;
        else if (key == "text")
            draft.txt = value;
        else if (key == "type" && Number(value, n))
            draft.msgType = n;
        else if (key == "lver" && Number(value, n))
            draft.lver = n;
        else if (key == "days" && Number(value, n) && n > 0 && n < 36500)
            draft.lifetimeSeconds = n * 86400;
        else
            return Usage();
    }
    // Made only after every word was accepted, so a malformed command does not reach the database.
    backend::GiftAdmin admin(a.db);
    return Report(r[1] == "all" ? admin.SendMailToAll(draft) : admin.SendMail(r[1], draft), "mails sent:");
}

int AdminCoupon(const Args& a)
{
    const auto& r = a.rest;
    int64_t token = 0;
    int64_t value = 0;
    if (r.size() < 4 || !Number(r[2], token) || !Number(r[3], value))
        return Usage();
    std::map<std::string, std::string> options;
    Options(r, 4, options);
    // Stays without a value when no days are given, leaving that case to CreateCoupon.
    std::optional<int64_t> lifetime;
    bool single = false;
    for (const auto& [key, text] : options) {
        int64_t n = 0;
        // Only days and a bare single are accepted; single=1 carries a value and is refused.
        if (key == "days" && Number(text, n) && n > 0 && n < 36500)
            lifetime = n * 86400;
        else if (key == "single" && text.empty())
            single = true;
        else
            return Usage();
    }
    backend::GiftAdmin admin(a.db);
    return Report(admin.CreateCoupon(r[1], token, value, lifetime, single), "coupons made:");
}

int Admin(const Args& a)
{
    // Mail and coupon work through GiftAdmin and leave before the Backend below is built.
    if (!a.rest.empty() && a.rest[0] == "mail")
        return AdminMail(a);
    if (!a.rest.empty() && a.rest[0] == "coupon")
        return AdminCoupon(a);

    const auto& r = a.rest;
    backend::Backend be({a.db, {}});
    bool on = false;
    // OnOff fills `on` as part of the condition. A right command with a wrong last word matches no
    // branch and ends in the usage.
    if (r.size() == 2 && r[0] == "maintenance" && OnOff(r[1], on)) {
        be.SetServerRepair(on);
    } else if (r.size() == 3 && r[0] == "ban" && OnOff(r[2], on)) {
        if (!be.SetBanned(r[1], on)) {
            std::cerr << "no such account\n";
            return 1;
        }
    } else if (r.size() == 2 && (r[0] == "update-must" || r[0] == "update-need")) {
        // The word off is handed on as an empty version string.
        const std::string version = r[1] == "off" ? "" : r[1];
        const bool done = r[0] == "update-must" ? be.SetUpdateMustBelow(version) : be.SetUpdateNeedBelow(version);
        if (!done) {
            std::cerr << "not a version: use MAJOR.MINOR\n";
            return 1;
        }
    } else if (r.size() == 3 && r[0] == "offerwall") {
        long long amount = -1;
        const auto [end, ec] = std::from_chars(r[2].data(), r[2].data() + r[2].size(), amount);
        // The tests run from left to right, so the balance is set only when the whole text parsed
        // as a number; one message serves both kinds of failure.
        if (ec != std::errc() || end != r[2].data() + r[2].size() || !be.SetOfferWallBalance(r[1], amount)) {
            std::cerr << "no such account, or not an amount\n";
            return 1;
        }
    } else if (r.size() == 2 && r[0] == "rebirth-codes") {
        // The codes go to the operator's terminal only: the server keeps their
        // hashes and never logs them.
        const auto issued = be.IssueRebirthCodes(r[1]);
        if (issued.empty()) {
            std::cerr << "no rebirth saves for this account\n";
            return 1;
        }
        for (const auto& entry : issued)
            std::cout << "rebirth " << entry.rebirthId << " at " << entry.at << " stage " << entry.stage << " code "
                      << entry.code << "\n";
        // Leaves here so that the output holds the codes alone, without the closing ok line.
        return 0;
    } else {
        return Usage();
    }
    std::cout << "ok\n";
    return 0;
}

// Returns an empty string when the token file cannot be written, which main turns into exit status
// 1.
std::string ResolveToken(const Args& a)
{
    if (!a.token.empty())
        return a.token;
    // A variable that is set but empty counts as not set, and a fresh token is made instead.
    if (const char* env = std::getenv("ZU_BACKEND_TOKEN"); env && *env)
        return env;
    const std::string token = backend::SecureRandom::HexToken(32);
    // The mask strips the group and other bits, so a file created here gets mode 0600. It belongs
    // to the whole process, so the old mask is put back right after the open.
    const mode_t old = umask(077);
    std::ofstream out(a.tokenFile, std::ios::trunc);
    umask(old);
    out << token << "\n";
    if (!out) {
        std::cerr << "cannot write the token file\n";
        return {};
    }
    // Names only the path, and on stderr, so stdout is left to the listening line.
    std::cerr << "token written to " << a.tokenFile << "\n";
    return token;
}

// A signal handler gets no argument of its own, so it finds the running server through this
// pointer, which is null outside the time of listening.
backend::BackendHttpServer* g_server = nullptr;

void OnSignal(int)
{
    if (g_server)
        g_server->Stop();
}

} // namespace

int main(int argc, char** argv)
{
    const bool admin = argc > 1 && std::string(argv[1]) == "admin";
    const Args args = Parse(argc, argv, admin ? 2 : 1);
    // Help is answered before the errors are looked at, so it works even beside a wrong option.
    if (args.help) {
        std::cout << kUsage;
        return 0;
    }
    // Positional words have a meaning only for admin; the server refuses them.
    if (!args.ok || (!admin && !args.rest.empty()))
        return Usage();
    // Comes before anything opens the database or writes the token, as both lie in this folder by
    // default.
    if (auto problem = engine::prepare_data_folder(args.dataDir)) {
        std::cerr << "zubackend: " << *problem << "\n";
        return 1;
    }
    try {
        if (admin)
            return Admin(args);
        const std::string token = ResolveToken(args);
        if (token.empty())
            return 1;
        backend::BackendOptions options{args.db, {}};
        if (!args.contentDir.empty())
            options.dataFilePath = (std::filesystem::path(args.contentDir) / "db" / "zudb").string();
        backend::Backend be(options);
        backend::BackendHttpServer server(be, token);
        // The returned port is the one announced below; zero or less counts as failure.
        const int port = server.Bind(args.port);
        if (port <= 0) {
            std::cerr << "cannot bind 127.0.0.1:" << args.port << "\n";
            return 1;
        }
        // endl flushes the line, so a program waiting to read the port gets it before Listen takes
        // over.
        std::cout << "listening on http://127.0.0.1:" << port << std::endl;
        // Set before the handlers are installed, so a signal that arrives at once already finds
        // the server.
        g_server = &server;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        server.Listen();
        // Cleared while the server still exists, so a late signal does not reach it after the
        // block has destroyed it.
        g_server = nullptr;
    } catch (const std::exception& e) {
        // Exceptions of both modes end here with status 1, since Admin also runs inside the try
        // block.
        std::cerr << "zubackend: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
