#include "support/LivroDourado.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace velmora::test {

namespace {

QString Dourado(const QString& nome) {
    return QStringLiteral(VELMORA_SOURCE_DIR "/tests/golden/livros/%1.txt").arg(nome);
}

}  // namespace

QByteArray LivroComoTexto(const QString& ficheiro) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VELMORA_SOURCE_DIR "/tests/support/livro_texto.py"), ficheiro,
                  QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "livro_texto.py " << ficheiro.toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return python.readAllStandardOutput();
}

::testing::AssertionResult LivroIgualAoDourado(const QString& nome, const QString& ficheiro) {
    const QByteArray atual = LivroComoTexto(ficheiro);
    QFile dourado(Dourado(nome));
    if (qEnvironmentVariable("VELMORA_UPDATE_GOLDEN") == u"1") {
        if (!dourado.open(QIODevice::WriteOnly) || dourado.write(atual) != atual.size())
            return ::testing::AssertionFailure() << "cannot write " << dourado.fileName().toStdString();
        return ::testing::AssertionSuccess();
    }
    if (!dourado.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << dourado.fileName().toStdString();
    const QList<QByteArray> esperadas = dourado.readAll().split('\n');
    const QList<QByteArray> obtidas = atual.split('\n');
    for (qsizetype i = 0; i < qMax(esperadas.size(), obtidas.size()); ++i) {
        const QByteArray esperada = esperadas.value(i), obtida = obtidas.value(i);
        if (esperada != obtida)
            return ::testing::AssertionFailure()
                   << nome.toStdString() << " line " << i + 1 << ": expected \"" << esperada.toStdString()
                   << "\", got \"" << obtida.toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace velmora::test
