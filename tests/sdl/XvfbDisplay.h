#pragma once
// A display for in-process window tests: the one the environment names, or
// a private Xvfb server started for this test process (and stopped with it).
// available() is false when neither can be had; the caller then skips.
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace sdltest {

class XvfbDisplay {
public:
    XvfbDisplay()
    {
        const char* display = std::getenv("DISPLAY");
        if (display && *display) {
            m_available = true;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0) {
            close(fds[0]);
            return;
        }
        // Xvfb writes the display number it chose once it accepts clients.
        // -noreset: a server resetting as its last client leaves would turn
        // away a window opened right after another closed.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return;
        m_display = ":" + number;
        setenv("DISPLAY", m_display.c_str(), 1);
        m_available = true;
    }
    ~XvfbDisplay()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            unsetenv("DISPLAY");
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool available() const { return m_available; }

private:
    pid_t m_pid = -1;
    bool m_available = false;
    std::string m_display;
};

} // namespace sdltest
