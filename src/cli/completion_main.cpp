// Prints the bash completion of `glintmark`, made from its command table;
// run by the build, never installed.
#include "cli/cli.h"

#include <iostream>

int main()
{
    std::cout << glintmark::cli::bash_completion();
    std::cout.flush();
    return std::cout ? 0 : 1;
}
