/*
 * Passes the arguments, without the program's name, to qvplay::Main and returns its result.
 */
#include <string>
#include <vector>

#include "apps/qvplay/RunnerMain.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return qvplay::Main(args);
}
