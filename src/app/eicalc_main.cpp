// eicalc: computes a saved design sheet from a script.
//
//   eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [SHEET]
//
// Reads SHEET (or standard input for "-"), presses the compute command N
// times on the same sheet and Module1, and prints the results in sections.
#include <iostream>

#include "app/eicalc_run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return ei::runEicalc(args, std::cin, std::cout, std::cerr);
}
