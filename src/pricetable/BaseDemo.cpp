#include "pricetable/BaseDemo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ado/Schema.h"
#include "pricetable/PastaPrograma.h"
#include "runtime/VbError.h"

namespace {
const QString kFonte = QStringLiteral("BaseDemo");

QByteArray Recurso(const QString& sNome) {
    QFile file(QStringLiteral(":/velmora/demo/") + sNome);
    if (!file.open(QIODevice::ReadOnly))
        vb::Raise(vb::ErrInternal, QStringLiteral("O catálogo de demonstração não tem %1.").arg(sNome),
                  kFonte);
    return file.readAll();
}

void Escreve(const QString& sFicheiro, const QByteArray& conteudo) {
    QFile file(sFicheiro);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(conteudo) != conteudo.size())
        vb::Raise(kErroAcessoFicheiro,
                  QStringLiteral("%1 não pode ser escrito: %2").arg(sFicheiro, file.errorString()), kFonte);
}

void CarregaEmTransacao(ado::SessaoDados& bd, bool bComTabelas) {
    bd.IniciaTransacao();
    try {
        if (bComTabelas) ado::ApplySchema(bd);
        for (const QString& instrucao :
             ado::SplitStatements(QString::fromUtf8(Recurso(QStringLiteral("demo.sql")))))
            bd.Executa(instrucao);
    } catch (...) {
        bd.AnulaTransacao();
        throw;
    }
    bd.ConfirmaTransacao();
}
}  // namespace

void BaseDemo::Carrega(ado::SessaoDados& bd) { CarregaEmTransacao(bd, true); }

void BaseDemo::CarregaCatalogo(ado::SessaoDados& bd) { CarregaEmTransacao(bd, false); }

void BaseDemo::Cria(const QString& sPasta) {
    const QString base = JuntaCaminho(sPasta, QString::fromLatin1(kFicheiroBase));
    QDir().mkpath(QFileInfo(base).path());
    // With its write-ahead log and shared-memory index, which the new file would otherwise take.
    for (const QString& ficheiro : {base, base + QStringLiteral("-wal"), base + QStringLiteral("-shm")})
        QFile::remove(ficheiro);
    Escreve(JuntaCaminho(sPasta, QStringLiteral("Catalogos/bd.sql")), Recurso(QStringLiteral("bd.sql")));
    ado::SessaoDados bd;
    bd.Abre(ado::ConnectionSettings::Sqlite(base));
    Carrega(bd);
    bd.Fecha();
}
