#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return qvplay::Run(args);
}
