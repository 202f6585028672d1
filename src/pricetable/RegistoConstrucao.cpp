#include "pricetable/RegistoConstrucao.h"

#include <QStringBuilder>

#include "pricetable/PastaPrograma.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {
// A number as the log's Print writes it: a blank (or the minus sign) before it, a blank after it.
QString NumeroImpresso(double valor) {
    return QLatin1String(valor < 0 ? "" : " ") % vb::NumberToText(valor) % QLatin1Char(' ');
}
}  // namespace

QString RegistoConstrucao::NomeFicheiro(const QDateTime& quando) {
    return QStringLiteral("DUNSEL_") + quando.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) +
           QStringLiteral(".txt");
}

void RegistoConstrucao::Abre(const QString& sPasta, const QDateTime& quando) {
    Fecha();
    ficheiro_.setFileName(JuntaCaminho(sPasta, NomeFicheiro(quando)));
    if (!ficheiro_.open(QIODevice::WriteOnly | QIODevice::Truncate)) FalhaEscrita();
}

void RegistoConstrucao::Fecha() {
    if (ficheiro_.isOpen()) ficheiro_.close();
}

void RegistoConstrucao::LinhaItem(const QString& sCodigo, const vb::Variant& quantidade,
                                  const CustoUnitario& custo) {
    const vb::Currency custoMoeda = custo.Moeda();
    const double total = vb::CDbl(quantidade) * custoMoeda.ToDouble();
    // Built in one piece: one item line per priced simulated line of every size row of every door.
    Escreve(sCodigo % u' ' % vb::CStr(quantidade) % u"  " % vb::NumberToText(custoMoeda) % u"  " %
            NumeroImpresso(total));
}

void RegistoConstrucao::LinhaDimensao(const QString& sArtigo, vb::Currency custoMP, vb::Currency largura,
                                      vb::Currency altura, vb::Currency moi, vb::Currency egf,
                                      vb::Currency custoPC) {
    Escreve(sArtigo % u' ' % vb::FormatMask(custoMP) % u"  " % vb::FormatMask(largura) % u"  " %
            vb::FormatMask(altura) % u"  " % vb::FormatMask(moi) % u"  " % vb::FormatMask(egf) % u"  " %
            vb::FormatMask(custoPC));
}

void RegistoConstrucao::LinhaFecho() { Escreve(QStringLiteral(" ")); }

void RegistoConstrucao::Escreve(const QString& linha) {
    const QByteArray bytes = linha.toUtf8() + "\r\n";
    if (ficheiro_.write(bytes) != bytes.size()) FalhaEscrita();
}

void RegistoConstrucao::FalhaEscrita() const {
    vb::Raise(kErroAcessoFicheiro,
              QStringLiteral("O registo %1 não pode ser escrito: %2")
                  .arg(ficheiro_.fileName(), ficheiro_.errorString()),
              QStringLiteral("RegistoConstrucao"));
}
