// eireference: prints a part of eicalc's manual page or README that is made
// from the program's tables, for tools/update-reference.sh and its check.
//
//   eireference commands-man | commands-readme | fields-man | fields-readme
#include <iostream>
#include <string>
#include <string_view>

#include "app/eicalc_commands.h"
#include "app/field_reference.h"

int main(int argc, char** argv) {
    const std::string_view part = argc == 2 ? argv[1] : "";
    if (part == "commands-man") std::cout << ei::commandsManPage();
    else if (part == "commands-readme") std::cout << ei::commandsReadme();
    else if (part == "fields-man") std::cout << ei::fieldsManPage();
    else if (part == "fields-readme") std::cout << ei::fieldsReadme();
    else {
        std::cerr << "usage: eireference commands-man | commands-readme | fields-man | fields-readme\n";
        return 2;
    }
    return 0;
}
