#include <cstdio>

// The editor window is not built yet; say so plainly instead of pretending.
int main() {
    std::fputs("Pinwright: the editor window is not built yet in this version.\n", stderr);
    return 1;
}
