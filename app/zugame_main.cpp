// The game's entry point. For now it only reports its version; the start-up
// scene and the presenter hook in here as they are built.
#include <cstdio>
#include <cstring>

#include "app/Version.h"

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: zugame [--headless] [--data-dir DIR]\n");
            return 0;
        }
    }
    std::printf("zugame %s\n", ZU_VERSION_TEXT);
    return 0;
}
