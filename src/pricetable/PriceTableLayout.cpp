#include "pricetable/PriceTableLayout.h"

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace PriceTableLayout {

namespace {

constexpr int kMargemPorDefeito = 25;
constexpr int kColunasPorClasse = 3;
constexpr int kPrimeiraColunaClasses = 2;  // after Codigo and Nome

}  // namespace

QString Prefixo(Valor valor) {
    switch (valor) {
        case Valor::MP:
            return QStringLiteral("MP_");
        case Valor::PC:
            return QStringLiteral("PC_");
        case Valor::PVP:
            break;
    }
    return QStringLiteral("PVP_");
}

QString Campo(Valor valor, int classe) { return Prefixo(valor) + QString::number(classe); }

int Coluna(Valor valor, int classe) {
    return kPrimeiraColunaClasses + kColunasPorClasse * (classe - 1) + static_cast<int>(valor);
}

int ClasseComPercentagem(int coluna) {
    for (int k = 1; k <= kClassesPercentagem; ++k)
        if (coluna == Coluna(Valor::PVP, k)) return k;
    return 0;
}

ado::RecordsetRef CriaRs(int16_t Classes) {
    ado::RecordsetRef rs = ado::Recordset::Create();
    rs->Fields().Append(QStringLiteral("Codigo"), ado::adVarChar, 15, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("Nome"), ado::adVarChar, 80, ado::adFldIsNullable);
    for (int k = 1; k <= Classes; ++k)
        for (Valor valor : kValores)
            rs->Fields().Append(Campo(valor, k), ado::adCurrency, 0, ado::adFldIsNullable);
    rs->Open();
    return rs;
}

ColunasGrelha Colunas(int16_t Quantos) {
    ColunasGrelha colunas{
        {QStringLiteral("Codigo"), QStringLiteral("Artigo"), vb::VarType::String, 1200, {}},
        {QStringLiteral("Nome"), QStringLiteral("Designação"), vb::VarType::String, 3750, {}},
    };
    for (int k = 1; k <= Quantos; ++k) {
        for (Valor valor : kValores) {
            const QString campo = Campo(valor, k);
            colunas.push_back({campo, campo, vb::VarType::Currency, 1100, ColunaGrelha::MascaraMoeda});
        }
    }
    return colunas;
}

vb::Currency PrecoVenda(vb::Currency custo, vb::Currency margem) {
    const double divisor = 1.0 - margem.ToDouble() / 100.0;
    if (divisor == 0.0) vb::Raise(vb::ErrDivisionByZero);
    return vb::Currency::FromDouble(vb::RoundHalfEven(custo.Rounded(2).ToDouble() / divisor, 2));
}

QString MargemInicial() { return QString::number(kMargemPorDefeito); }

vb::Currency Margem(const QString& sTexto) { return vb::CCur(vb::Variant(sTexto)); }

vb::Currency MargemConstrucao(const QString& sTexto) {
    return sTexto.isEmpty() ? vb::Currency::FromInteger(kMargemPorDefeito) : Margem(sTexto);
}

}  // namespace PriceTableLayout
