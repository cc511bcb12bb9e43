#include <cstdio>

int main() {
    std::fputs("pinwright-cli: no commands are available in this version yet.\n", stderr);
    return 1;
}
