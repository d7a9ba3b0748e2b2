#include <cstdio>

int main() {
    std::puts("Zellan: the game window is not built yet.");
    return 0;
}
