#include "pricetable/LeitorConfiguracao.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include "runtime/VbError.h"

namespace {
const QString kFonte = QStringLiteral("LeitorConfiguracao");
constexpr int32_t kErroFicheiro = 53;  // file not found / not readable
constexpr int32_t kErroFormato = 20001;
// A line quoted in a message keeps its start only: a message box must stay readable.
constexpr qsizetype kLinhaMostrada = 80;

QString LinhaMostrada(const QString& linha) {
    if (linha.size() <= kLinhaMostrada) return linha;
    return linha.left(kLinhaMostrada) + QStringLiteral("… (%1 caracteres)").arg(linha.size());
}
}  // namespace

void LeitorConfiguracao::Ficheiro(const QString& sFicheiro) {
    ficheiro_ = sFicheiro;
    LeFicheiro(sFicheiro);
}

void LeitorConfiguracao::Le() { LeFicheiro(opcao_ == 0 ? ficheiroAlternativo_ : ficheiro_); }

void LeitorConfiguracao::LeFicheiro(const QString& sFicheiro) {
    definicoes_ = {};
    ficheiroLido_ = sFicheiro;
    const QFileInfo info(sFicheiro);
    if (!info.exists()) return;
    // Opening a FIFO or a device would wait for a writer, or read without end.
    if (!info.isFile())
        vb::Raise(kErroFicheiro,
                  QStringLiteral("O ficheiro de configuração %1 não é um ficheiro normal.").arg(sFicheiro),
                  kFonte);
    QFile file(sFicheiro);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        vb::Raise(kErroFicheiro,
                  QStringLiteral("O ficheiro de configuração %1 não pode ser lido: %2")
                      .arg(sFicheiro, file.errorString()),
                  kFonte);
    static const QRegularExpression setting(QStringLiteral("^Definicao([1-4])\\s*=(.*)$"));
    QTextStream in(&file);
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        const QRegularExpressionMatch match = setting.match(line);
        if (!match.hasMatch())
            vb::Raise(kErroFormato,
                      QStringLiteral("O ficheiro de configuração %1 tem na linha %2 um texto que não é "
                                     "uma definição: %3")
                          .arg(sFicheiro)
                          .arg(lineNumber)
                          .arg(LinhaMostrada(line)),
                      kFonte);
        definicoes_[match.captured(1).toInt() - 1] = match.captured(2).trimmed();
    }
}
