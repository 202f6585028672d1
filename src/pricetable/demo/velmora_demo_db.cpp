// Builds the demo database and the fallback settings into <folder>/Catalogos (the build runs it
// for the program's folder).
#include <QCoreApplication>
#include <cstdio>

#include "pricetable/BaseDemo.h"
#include "runtime/VbError.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_demo_db <program folder>\n");
        return 2;
    }
    try {
        BaseDemo::Cria(QString::fromLocal8Bit(argv[1]));
    } catch (const vb::Error& erro) {
        std::fprintf(stderr, "velmora_demo_db: %s\n", erro.what());
        return 1;
    }
    return 0;
}
