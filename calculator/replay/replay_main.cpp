// vitrino-replay: reproduces any hover and typing sequence without a window.
#include <iostream>

#include "replay/script.h"

int main() {
    std::ios::sync_with_stdio(false);
    return vitrino::run_replay(std::cin, std::cout, std::cerr);
}
