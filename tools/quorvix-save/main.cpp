/*
 * Drops the program name and returns Run's result as exit status.
 */
#include <iostream>

#include "tools/quorvix-save/SaveTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return SaveTool::Run(arguments, std::cout, std::cerr);
}
