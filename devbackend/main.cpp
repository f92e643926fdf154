#include <cstdio>

int main() {
    std::puts("dovra-backend: not built yet");
    return 1;
}
