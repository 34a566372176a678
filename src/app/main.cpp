/*
 * Hands the host a function that makes the game when called.
 */
#include "app/App.h"
#include "host/Host.h"

int main()
{
    return host::run("Velmora", [] { return std::make_shared<velmora::App>(velmora::buildSettings()); });
}
