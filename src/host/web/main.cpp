#include "host/web/HtmlPages.h"

#include <unistd.h>

#include <cstdlib>

// Lays out one page for the game, which handed it the page and the memory for what comes back.
int main(int argc, char** argv)
{
    try {
        host::layOutHandedPage(argc, argv);
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
    // Whatever the parser left behind goes with the process.
    _exit(EXIT_SUCCESS);
}
