#include "pricetable/TabelasDimensao.h"

#include <limits>

#include "pricetable/Tools.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {
QString TextoOuVazio(const vb::Variant& valor) { return valor.IsNull() ? QString() : vb::CStr(valor); }

bool LinhaPrincipal(const vb::Variant& modo) { return !modo.IsNull() && vb::CDbl(modo) <= 1; }
}  // namespace

void TabelasDimensao::Limpa() {
    for (auto* tabela : {&mLargura, &mAltura, &mQtdMolas, &mDimMola, &mOD, &mOE, &mPad})
        tabela->assign(1, {});
    for (auto* tabela : {&mMolaEsquerda, &mMolaDireita, &mTorcao}) tabela->assign(1, {});
    for (auto* tabela : {&mClasse, &mPrincipal}) tabela->assign(1, 0);
    mIdExtra.assign(1, {});
    mExtras = 0;
}

void TabelasDimensao::LeLinha(const ado::Recordset& rs) {
    if (LinhaPrincipal(rs.Value(QStringLiteral("Modo"))))
        AcrescentaPrincipal(rs);
    else
        AcrescentaExtra(rs);
}

void TabelasDimensao::AcrescentaPrincipal(const ado::Recordset& rs) {
    if (Ultima() == std::numeric_limits<int16_t>::max()) vb::Raise(vb::ErrOverflow);
    auto valor = [&rs](const char* nome) { return rs.Value(QString::fromLatin1(nome)); };
    // Converted first, so that a failing value adds no element to any table.
    const vb::Currency largura = vb::CCur(valor("Largura")), altura = vb::CCur(valor("Altura"));
    const vb::Currency qtdMolas = vb::CCur(valor("QtdMolas")), dimMola = vb::CCur(valor("DimMola"));
    const QString molaEsquerda = TextoOuVazio(valor("MolaEsquerda"));
    const QString molaDireita = TextoOuVazio(valor("MolaDireita"));
    const int16_t classe = vb::CInt(valor("Classe"));
    const QString torcao = TextoOuVazio(valor("Torcao"));
    const vb::Variant modo = valor("Modo");
    const int16_t principal = vb::CDbl(modo) == 1 ? 1 : 0;

    mLargura.push_back(largura);
    mAltura.push_back(altura);
    mQtdMolas.push_back(qtdMolas);
    mDimMola.push_back(dimMola);
    mMolaEsquerda.push_back(molaEsquerda);
    mMolaDireita.push_back(molaDireita);
    mClasse.push_back(classe);
    mTorcao.push_back(torcao);
    mOD.push_back(Tools::ValorMoeda(valor("OD")));
    mOE.push_back(Tools::ValorMoeda(valor("OE")));
    mPad.push_back(Tools::ValorMoeda(valor("Pad")));
    mPrincipal.push_back(principal);
    mIdExtra.push_back({});
    mExtras = 0;
}

void TabelasDimensao::AcrescentaExtra(const ado::Recordset& rs) {
    const int i = Ultima();
    const int j = mExtras + 1;
    if (j > kUltimaExtra) vb::Raise(vb::ErrSubscriptOutOfRange);
    mIdExtra[i][j] = vb::CLng(rs.Value(QStringLiteral("Id")));
    mExtras = j;
}

int32_t TabelasDimensao::IdExtra(int i, int j) const {
    if (i < 0 || i >= static_cast<int>(mIdExtra.size()) || j < 0 || j > kUltimaExtra) return 0;
    return mIdExtra[i][j];
}
