/*
 * Reads whole files, replaces files through a synced temporary file, and prepares the data folder.
 * Failures come back as return values: an empty optional from the readers, false from the writer,
 * which also logs system call errors, and a message from the folder check, where an empty optional
 * means success.
 */
#include "engine/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

bool file_exists(const std::filesystem::path& file)
{
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path cannot be examined.
    return std::filesystem::is_regular_file(file, ec);
}

std::optional<std::string> read_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

// A final newline adds no extra line: "a\r\n\r\nb\n" gives "a", "" and "b". An empty file gives an
// empty list, which differs from the nothing returned for an unreadable one.
std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& file)
{
    auto text = read_file(file);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text->size()) {
        size_t nl = text->find('\n', start);
        size_t end = nl == std::string::npos ? text->size() : nl;
        size_t len = end - start;
        // The length test keeps an empty line from looking at the character before its own start.
        if (len > 0 && (*text)[end - 1] == '\r')
            --len;
        lines.push_back(text->substr(start, len));
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

bool write_file_atomic(const std::filesystem::path& file, std::string_view bytes, const std::function<bool()>& before_rename)
{
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    // The temporary file sits beside the target because rename can replace a file atomically only
    // within one file system. O_TRUNC clears what an interrupted earlier write left behind.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        spdlog::error("write {}: cannot create temporary file: {}", file.string(), std::strerror(errno));
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    // write may accept only part of the buffer, so the loop advances by what was taken: 100 bytes
    // with 60 accepted leaves 40 for the next pass. A signal before any byte is written just
    // repeats the call.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            spdlog::error("write {}: {}", file.string(), std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        spdlog::error("write {}: sync failed: {}", file.string(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (before_rename && !before_rename())
        return false; // as a crash here would: the temporary file stays, the old file is whole
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        spdlog::error("write {}: rename failed: {}", file.string(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::filesystem::path dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    // The new content is already in place here, so a folder that cannot be opened does not turn
    // the result into a failure. A bare file name has no parent path and uses ".".
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> prepare_data_folder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    const std::string name = "data folder \"" + folder.string() + "\"";
    if (folder.empty())
        return name + ": no path";
    std::error_code ec;
    // The missing part of the path, outermost first.
    std::vector<fs::path> missing;
    // Climbs until something exists: for "/a/b/c" with only "/a" present it collects "/a/b/c",
    // then "/a/b". symlink_status does not follow links, so a dangling link counts as existing and
    // is left to the folder check below. The root is its own parent, which would otherwise loop
    // forever.
    for (fs::path p = fs::absolute(folder, ec); !p.empty(); p = p.parent_path()) {
        const fs::file_status st = fs::symlink_status(p, ec);
        if (fs::exists(st))
            break;
        missing.push_back(p);
        if (p == p.parent_path())
            break;
    }
    // Reverse order creates each parent before its child. EEXIST is accepted because a folder may
    // appear meanwhile, or be listed twice when the path ends in a slash.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            return name + ": cannot be created (" + it->string() + ": " + std::strerror(errno) + ")";
        // mkdir's mode passes through the umask; make it exactly the owner's.
        fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    if (!fs::is_directory(folder, ec))
        return name + ": not a folder";
    // Permission bits do not tell (the owner may be root, the disk read-only):
    // a file is made and removed.
    const fs::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    // O_EXCL refuses to open a file that is already there, so the probe never touches or deletes
    // existing data.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return name + ": cannot be written (" + std::strerror(errno) + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

} // namespace engine
