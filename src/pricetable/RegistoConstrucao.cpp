#include "pricetable/RegistoConstrucao.h"

#include <bit>

#include "pricetable/PastaPrograma.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {

// What is held for the file is written when an article ends, or sooner past this size.
constexpr qsizetype kLimiteRetido = qsizetype{1} << 20;

// A number as the log's Print writes it: a blank (or the minus sign) before it, a blank after it.
void AcrescentaImpresso(QString& linha, double valor) {
    if (!(valor < 0)) linha += u' ';
    vb::AppendNumberText(linha, valor);
    linha += u' ';
}

// A text in UTF-8 at the end of `saida`: an ASCII text (nearly every line) byte for byte, any
// other through toUtf8, which gives the same bytes.
void AcrescentaUtf8(QByteArray& saida, QStringView texto) {
    const qsizetype inicio = saida.size();
    saida.resize(inicio + texto.size());
    char* destino = saida.data() + inicio;
    char16_t bits = 0;
    for (const char16_t* c = texto.utf16(); c != texto.utf16() + texto.size(); ++c) {
        bits |= *c;
        *destino++ = static_cast<char>(*c);
    }
    if (bits < 0x80) return;
    saida.resize(inicio);
    saida += texto.toUtf8();
}

}  // namespace

QString RegistoConstrucao::NomeFicheiro(const QDateTime& quando) {
    return QStringLiteral("DUNSEL_") + quando.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) +
           QStringLiteral(".txt");
}

void RegistoConstrucao::Abre(const QString& sPasta, const QDateTime& quando) {
    Fecha();
    itens_.Esquece();
    proximo_ = 0;
    ficheiro_.setFileName(JuntaCaminho(sPasta, NomeFicheiro(quando)));
    // The lines are gathered here and written in large pieces.
    if (!ficheiro_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) FalhaEscrita();
}

void RegistoConstrucao::Fecha() {
    if (!ficheiro_.isOpen()) return;
    ficheiro_.write(saida_);
    saida_.resize(0);
    ficheiro_.close();
}

void RegistoConstrucao::LinhaItem(const QString& sCodigo, const vb::Variant& quantidade,
                                  const CustoUnitario& custo) {
    const vb::Currency custoMoeda = custo.Moeda();
    const size_t lugar = proximo_++;
    // Only a quantity in double precision is known again by its bits.
    const bool guardada = quantidade.Type() == vb::VarType::Double;
    const ItensEscritos::Item item{sCodigo, guardada ? std::bit_cast<uint64_t>(quantidade.AsDouble()) : 0,
                                   custoMoeda.Units()};
    if (guardada)
        if (const QByteArray* escrita = itens_.Procura(lugar, item)) {
            saida_ += *escrita;
            return;
        }
    const double total = vb::CDbl(quantidade) * custoMoeda.ToDouble();
    QString& linha = NovaLinha();
    linha += sCodigo;
    linha += u' ';
    vb::AppendCStr(linha, quantidade);
    linha += u"  ";
    vb::AppendNumberText(linha, custoMoeda);
    linha += u"  ";
    AcrescentaImpresso(linha, total);
    const qsizetype inicio = saida_.size();
    Acrescenta();
    if (guardada) itens_.Guarda(lugar, item, QByteArrayView(saida_).sliced(inicio));
}

void RegistoConstrucao::LinhaDimensao(const QString& sArtigo, vb::Currency custoMP, vb::Currency largura,
                                      vb::Currency altura, vb::Currency moi, vb::Currency egf,
                                      vb::Currency custoPC) {
    QString& linha = NovaLinha();
    linha += sArtigo;
    linha += u' ';
    for (const vb::Currency valor : {custoMP, largura, altura, moi, egf}) {
        vb::AppendFormatMask(linha, valor);
        linha += u"  ";
    }
    vb::AppendFormatMask(linha, custoPC);
    Acrescenta();
    proximo_ = 0;
    if (saida_.size() >= kLimiteRetido) Descarrega();
}

void RegistoConstrucao::LinhaFecho() {
    itens_.Esquece();
    proximo_ = 0;
    NovaLinha() += u' ';
    Acrescenta();
    Descarrega();
}

QString& RegistoConstrucao::NovaLinha() {
    linha_.resize(0);
    return linha_;
}

void RegistoConstrucao::Acrescenta() {
    linha_ += u"\r\n";
    AcrescentaUtf8(saida_, linha_);
}

void RegistoConstrucao::Descarrega() {
    if (ficheiro_.write(saida_) != saida_.size()) FalhaEscrita();
    saida_.resize(0);
}

void RegistoConstrucao::FalhaEscrita() const {
    vb::Raise(kErroAcessoFicheiro,
              QStringLiteral("O registo %1 não pode ser escrito: %2")
                  .arg(ficheiro_.fileName(), ficheiro_.errorString()),
              QStringLiteral("RegistoConstrucao"));
}
