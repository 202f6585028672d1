#include "pricetable/RegistoConstrucao.h"

#include <algorithm>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "pricetable/PastaPrograma.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {

// What is held for the file is written when an article ends, or sooner past this size.
constexpr size_t kLimiteRetido = size_t{1} << 20;

// A line written in place from the start of a buffer that keeps its room from line to line:
// room is made for several pieces at a time, so that a piece costs no check of its own.
class EscritaEmLugar {
  public:
    explicit EscritaEmLugar(std::vector<char16_t>& linha) : linha_(linha), numero_(vb::NumberTextRoom()) {
        Aumenta(0, 0);
    }
    EscritaEmLugar(const EscritaEmLugar&) = delete;
    EscritaEmLugar& operator=(const EscritaEmLugar&) = delete;

    QStringView Escrita() const { return QStringView(inicio_, fim_); }

    void Texto(QStringView texto) {
        Garante(texto.size());
        fim_ = std::copy(texto.utf16(), texto.utf16() + texto.size(), fim_);
    }
    void Carater(char16_t c) {
        Garante(1);
        *fim_++ = c;
    }
    template <class Valor>
    void Numero(Valor valor) {
        Garante(numero_);
        fim_ = vb::WriteNumberText(fim_, valor);
    }
    // A number as the log's Print writes it: a blank (or the minus sign) before it, a blank after it.
    void Impresso(double valor) {
        if (!(valor < 0)) Carater(u' ');
        Numero(valor);
        Carater(u' ');
    }

  private:
    void Garante(qsizetype quantos) {
        if (limite_ - fim_ < quantos) [[unlikely]]
            Aumenta(fim_ - inicio_, quantos);
    }
    // Room for `quantos` characters after the first `tamanho`, and a few numbers more.
    void Aumenta(qsizetype tamanho, qsizetype quantos) {
        const auto precisa = static_cast<size_t>(tamanho + quantos + 4 * numero_);
        if (linha_.size() < precisa) linha_.resize(std::max(precisa, 2 * linha_.size()));
        inicio_ = linha_.data();
        fim_ = inicio_ + tamanho;
        limite_ = inicio_ + linha_.size();
    }

    std::vector<char16_t>& linha_;
    const qsizetype numero_;  // the room of one number text
    char16_t* inicio_ = nullptr;
    char16_t* fim_ = nullptr;
    char16_t* limite_ = nullptr;
};

// Four UTF-16 characters held in 64 bits narrowed to their low bytes, in order, in 32 bits.
uint32_t BytesBaixos(uint64_t quatro) {
    quatro &= 0x00FF00FF00FF00FFull;
    quatro = (quatro | (quatro >> 8)) & 0x0000FFFF0000FFFFull;
    return static_cast<uint32_t>(quatro | (quatro >> 16));
}

// A line in UTF-8 at the end of `saida`, ended by CR LF: an ASCII text (nearly every line) byte
// for byte, four characters at a time, any other through toUtf8, which gives the same bytes.
void AcrescentaLinhaUtf8(std::string& saida, QStringView texto) {
    const size_t inicio = saida.size();
    const auto tamanho = static_cast<size_t>(texto.size());
    saida.resize(inicio + tamanho + 2);
    char* const destino = saida.data() + inicio;
    const char16_t* const origem = texto.utf16();
    uint64_t bits = 0;
    size_t i = 0;
#ifdef __SSE2__
    // Sixteen characters at a time, packed to bytes: one beyond ASCII may come out wrong here,
    // but the bits gathered then send the line through toUtf8.
    __m128i todos = _mm_setzero_si128();
    for (; i + 16 <= tamanho; i += 16) {
        const __m128i primeiros = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + i));
        const __m128i ultimos = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + i + 8));
        todos = _mm_or_si128(todos, _mm_or_si128(primeiros, ultimos));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + i), _mm_packus_epi16(primeiros, ultimos));
    }
    uint64_t metades[2];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(metades), todos);
    bits = metades[0] | metades[1];
#endif
    for (; i + 4 <= tamanho; i += 4) {
        uint64_t quatro;
        std::memcpy(&quatro, origem + i, sizeof quatro);
        bits |= quatro;
        const uint32_t bytes = BytesBaixos(quatro);
        std::memcpy(destino + i, &bytes, sizeof bytes);
    }
    for (; i < tamanho; ++i) {
        bits |= origem[i];
        destino[i] = static_cast<char>(origem[i]);
    }
    if ((bits & 0xFF80FF80FF80FF80ull) == 0) {
        destino[tamanho] = '\r';
        destino[tamanho + 1] = '\n';
        return;
    }
    saida.resize(inicio);
    const QByteArray utf8 = texto.toUtf8();
    saida.append(utf8.constData(), static_cast<size_t>(utf8.size()));
    saida += "\r\n";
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
    ficheiro_.write(saida_.data(), static_cast<qint64>(saida_.size()));
    saida_.clear();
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
            saida_.append(escrita->constData(), static_cast<size_t>(escrita->size()));
            return;
        }
    const double total = vb::CDbl(quantidade) * custoMoeda.ToDouble();
    EscritaEmLugar linha(linhaItem_);
    linha.Texto(sCodigo);
    linha.Carater(u' ');
    if (guardada)
        linha.Numero(quantidade.AsDouble());
    else
        linha.Texto(vb::CStr(quantidade));
    linha.Texto(u"  ");
    linha.Numero(custoMoeda);
    linha.Texto(u"  ");
    linha.Impresso(total);
    const size_t inicio = saida_.size();
    Acrescenta(linha.Escrita());
    if (guardada) itens_.Guarda(lugar, item, QByteArrayView(saida_).sliced(static_cast<qsizetype>(inicio)));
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
    Acrescenta(linha);
    proximo_ = 0;
    if (saida_.size() >= kLimiteRetido) Descarrega();
}

void RegistoConstrucao::LinhaFecho() {
    itens_.Esquece();
    proximo_ = 0;
    NovaLinha() += u' ';
    Acrescenta(linha_);
    Descarrega();
}

QString& RegistoConstrucao::NovaLinha() {
    linha_.resize(0);
    return linha_;
}

void RegistoConstrucao::Acrescenta(QStringView linha) { AcrescentaLinhaUtf8(saida_, linha); }

void RegistoConstrucao::Descarrega() {
    const auto tamanho = static_cast<qint64>(saida_.size());
    if (ficheiro_.write(saida_.data(), tamanho) != tamanho) FalhaEscrita();
    saida_.clear();
}

void RegistoConstrucao::FalhaEscrita() const {
    vb::Raise(kErroAcessoFicheiro,
              QStringLiteral("O registo %1 não pode ser escrito: %2")
                  .arg(ficheiro_.fileName(), ficheiro_.errorString()),
              QStringLiteral("RegistoConstrucao"));
}
