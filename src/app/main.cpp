#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::puts("Tolvane " TOLVANE_VERSION);
    return 0;
}
