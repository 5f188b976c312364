// The commands with pictures: what `glintmark render` hands over to. Links
// QtGui for QImage, never Widgets, and needs no display.
#include "cli/cli.h"
#include "cli/pngpainter.h"

#include <iostream>

int main(int argc, char *argv[])
{
    return glintmark::cli::run_cli(argc, argv, std::cout, std::cerr, glintmark::cli::paint_png);
}
