#include "GoldenBuild.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {

QString Pasta() { return QStringLiteral(VELMORA_SOURCE_DIR "/tests/pricetable/golden/"); }

// A value with its kind, so that 0, "0" and Null never read alike.
QString Valor(const vb::Variant& v) {
    if (v.IsNull()) return QStringLiteral("Null");
    if (v.IsEmpty()) return QStringLiteral("Empty");
    if (v.IsString()) return u'"' + v.AsString() + u'"';
    return vb::CStr(v);
}

}  // namespace

GoldenBuild::GoldenBuild(PriceTableBuild& build) : mBuild(build) { mBuild.Eventos(this); }

GoldenBuild::~GoldenBuild() { mBuild.Eventos(nullptr); }

void GoldenBuild::Constroi(const QString& sGrupo, const QString& sFamilia, const QString& sSubFamilia,
                           const QString& sMargem) {
    Escreve(
        QStringLiteral("== build %1 / %2 / %3, margin \"%4\"").arg(sGrupo, sFamilia, sSubFamilia, sMargem));
    QTemporaryDir pasta;
    mBuild.PastaRegisto(pasta.path());
    QString resultado;
    try {
        resultado = mBuild.Atualizar(sGrupo, sFamilia, sSubFamilia, sMargem) ? QStringLiteral("true")
                                                                             : QStringLiteral("false");
    } catch (const vb::Error& erro) {
        resultado = QStringLiteral("error %1: %2").arg(erro.Number()).arg(erro.Description());
    }
    FechaCedencias();
    Escreve(QStringLiteral("result: ") + resultado);
    EscreveTabela();
    EscreveRegisto(pasta.path());
}

int GoldenBuild::MsgBox(const QString& text, int flags, const QString& title) {
    Acontecimento(QStringLiteral("box %1 \"%2\": %3").arg(flags).arg(title, text));
    return ScopedRecordingUi::MsgBox(text, flags, title);
}

void GoldenBuild::DoEvents() { ++mCedencias; }

void GoldenBuild::Progresso(const QString& sTexto) {
    Acontecimento(QStringLiteral("progress \"") + sTexto + u'"');
}

void GoldenBuild::ArtigosCalculados(int iFeitos, int iTotal) {
    Acontecimento(QStringLiteral("articles %1/%2").arg(iFeitos).arg(iTotal));
}

void GoldenBuild::Acontecimento(const QString& linha) {
    FechaCedencias();
    Escreve(linha);
}

void GoldenBuild::FechaCedencias() {
    if (mCedencias > 0) Escreve(QStringLiteral("yield x%1").arg(mCedencias));
    mCedencias = 0;
}

void GoldenBuild::EscreveTabela() {
    if (!mBuild.rsValores) {
        Escreve(QStringLiteral("table: none"));
        return;
    }
    ado::Recordset& rs = *mBuild.rsValores;
    Escreve(QStringLiteral("table: %1 rows").arg(rs.RecordCount()));
    if (rs.RecordCount() == 0) return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList campos;
        for (int c = 0; c < rs.Fields().Count(); ++c)
            campos << rs.Fields().Item(c).Name() + u'=' + Valor(rs.Value(c));
        Escreve(campos.join(u' '));
    }
}

void GoldenBuild::EscreveRegisto(const QString& sPasta) {
    const QStringList registos = QDir(sPasta).entryList({QStringLiteral("*")}, QDir::Files);
    if (registos.isEmpty()) {
        Escreve(QStringLiteral("log: none"));
        return;
    }
    static const QRegularExpression nome(QStringLiteral("^DUNSEL_\\d{4}(_\\d\\d){5}\\.txt$"));
    for (const QString& registo : registos) {
        QFile ficheiro(QDir(sPasta).filePath(registo));
        const QByteArray conteudo = ficheiro.open(QIODevice::ReadOnly) ? ficheiro.readAll() : QByteArray();
        Escreve(QStringLiteral("log %1, %2 bytes:")
                    .arg(nome.match(registo).hasMatch() ? QStringLiteral("DUNSEL_<time>.txt") : registo)
                    .arg(conteudo.size()));
        mTexto += conteudo;
    }
}

void GoldenBuild::Escreve(const QString& linha) { mTexto += linha.toUtf8() + '\n'; }

::testing::AssertionResult MatchesGolden(const QString& nome, const QByteArray& atual) {
    QFile ficheiro(Pasta() + nome + QStringLiteral(".txt"));
    if (qEnvironmentVariableIntValue("VELMORA_UPDATE_GOLDEN") == 1) {
        if (!ficheiro.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            ficheiro.write(atual) != atual.size())
            return ::testing::AssertionFailure() << "cannot write " << ficheiro.fileName().toStdString();
        return ::testing::AssertionSuccess();
    }
    if (!ficheiro.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << ficheiro.fileName().toStdString()
                                             << " (VELMORA_UPDATE_GOLDEN=1 writes it)";
    const QByteArray esperado = ficheiro.readAll();
    if (esperado == atual) return ::testing::AssertionSuccess();
    const QList<QByteArray> a = esperado.split('\n'), b = atual.split('\n');
    qsizetype linha = 0;
    while (linha < a.size() && linha < b.size() && a[linha] == b[linha]) ++linha;
    return ::testing::AssertionFailure()
           << ficheiro.fileName().toStdString() << " differs at line " << linha + 1
           << "\n  golden: " << (linha < a.size() ? a[linha].toStdString() : "<end>")
           << "\n  actual: " << (linha < b.size() ? b[linha].toStdString() : "<end>");
}
