#include "ConstrucaoTeste.h"

#include <QDir>
#include <QFile>

#include "runtime/Conversions.h"

void ConstrucaoTeste::SetUp() {
    velmora::test::DatabaseTest::SetUp();
    if (IsSkipped()) return;
    base = std::make_unique<BaseTeste>(db());
    build.mybd(&db());
    build.PastaRegisto(pasta.Caminho());
}

QStringList ConstrucaoTeste::Registos() const {
    return QDir(pasta.Caminho()).entryList({QStringLiteral("DUNSEL_*.txt")});
}

QByteArray ConstrucaoTeste::Registo() const {
    const QStringList registos = Registos();
    if (registos.isEmpty()) return {};
    QFile file(pasta.Caminho(registos.front()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ConstrucaoTeste::LinhasRegisto() const {
    QStringList linhas = QString::fromUtf8(Registo()).split(QStringLiteral("\r\n"));
    linhas.removeLast();  // what follows the last line's end
    return linhas;
}

vb::Currency ConstrucaoTeste::Valor(const QString& campo) const {
    return vb::CCur(build.rsValores->Value(campo));
}
