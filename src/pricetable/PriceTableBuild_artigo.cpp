// The price computation of one article over the build's size rows.
#include <memory>

#include "formula/cAmbiente.h"
#include "pricetable/CustoUnitario.h"
#include "pricetable/PriceTableBuild.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"
#include "structure/LeiturasSimulacao.h"
#include "structure/cFichaEstrutura.h"
#include "structure/colOpcFichEstr.h"

using vb::Currency;

void PriceTableBuild::PreparaArtigoComEstrutura(const QString& sArtigo, const QString& sNomeArtigo,
                                                int16_t Quantos) {
    const auto ambiente = std::make_shared<cAmbiente>();
    cAmbiente& oAmbiente = *ambiente;
    const auto cOpcoes = std::make_shared<colOpcFichEstr>();
    cFichaEstrutura oFicha;
    oFicha.DataAccess(mybd_);
    oFicha.Hierarquia(&arvore_);
    // The size rows share the sheet's reads, and the build's whole run the library's (outside a
    // build, this article's size rows only).
    oFicha.Leituras(biblioteca_ ? std::make_shared<LeiturasSimulacao>(biblioteca_)
                                : std::make_shared<LeiturasSimulacao>());
    custos_.Limpa(tabelas_.Ultima());
    if (!emCurso_) linhasExtra_.Limpa();  // outside a build, this article's reads only

    LerOpcoesDefeito(sArtigo, *cOpcoes);
    if (cOpcoes->Count() == 0) return;
    LerParametrosPorta(sArtigo, oAmbiente);
    const CustosGerais custos = LerCustosGerais(sArtigo);

    ado::RecordsetRef rsSimula;
    const int ultima = tabelas_.Ultima();
    for (int i = 1; i <= ultima; ++i) {
        DefineDimensoes(oAmbiente, i);
        const Currency area = tabelas_.mLargura[i] * tabelas_.mAltura[i];
        oFicha.SimulacaoParaOrcamento(sArtigo, ambiente, cOpcoes, rsSimula);
        if (!rsSimula || rsSimula->RecordCount() == 0) continue;
        const Currency total = TotalLinha(i, *rsSimula);
        CalculaLinha(sArtigo, i, total, area, custos);
        rsSimula.reset();  // the sheet lets this row's rows go as its next simulation starts, still warm
    }
    AcrescentaLinha(sArtigo, sNomeArtigo, Quantos);
    Eventos().Progresso(QString());
    registo_.LinhaFecho();
}

void PriceTableBuild::DefineDimensoes(cAmbiente& oAmbiente, int i) {
    const TabelasDimensao& t = tabelas_;
    oAmbiente.MD1(t.mLargura[i].ToDouble());
    oAmbiente.MD2(t.mAltura[i].ToDouble());
    // Jambs and lintel only when the row gives all three; otherwise the last ones stay.
    if (t.mOE[i] != Currency() && t.mOD[i] != Currency() && t.mPad[i] != Currency()) {
        oAmbiente.OMD(t.mOD[i].ToDouble());
        oAmbiente.OME(t.mOE[i].ToDouble());
        oAmbiente.PAD(t.mPad[i].ToDouble());
    }
}

Currency PriceTableBuild::TotalLinha(int i, ado::Recordset& rsSimula) {
    const TabelasDimensao& t = tabelas_;
    Currency total = TotalSimulacao(rsSimula);
    Currency molas, torcao;
    CalcularMolas(molas, t.mQtdMolas[i], t.mDimMola[i], t.mMolaEsquerda[i], t.mMolaDireita[i]);
    total += molas;
    CalcularTorcao(torcao, t.mQtdMolas[i], t.mTorcao[i]);
    total += torcao;
    if (t.mPrincipal[i] == 1) SomarLinhasExtra(i, total);
    return total;
}

void PriceTableBuild::CalculaLinha(const QString& sArtigo, int i, Currency total, Currency area,
                                   const CustosGerais& custos) {
    const TabelasDimensao& t = tabelas_;
    if (area == Currency()) vb::Raise(vb::ErrDivisionByZero);
    const Currency custoMP = Currency::FromDouble(vb::RoundHalfEven(total.ToDouble() / area.ToDouble(), 2));
    const Currency custoPC = custoMP + custos.EGF + custos.MOI;
    custos_.Define(t.mClasse[i], i, custoPC, custoMP);
    vb::Ui().DoEvents();
    Eventos().Progresso(QStringLiteral("Artigo ") + sArtigo + QStringLiteral("   Larg.=") +
                        vb::NumberToText(t.mLargura[i]) + QStringLiteral("  Alt.=") +
                        vb::NumberToText(t.mAltura[i]));
    registo_.LinhaDimensao(sArtigo, custoMP, t.mLargura[i], t.mAltura[i], custos.MOI, custos.EGF, custoPC);
}

void PriceTableBuild::LerOpcoesDefeito(const QString& sArtigo, colOpcFichEstr& cOpcoes) {
    ado::RecordsetRef rs;
    Dados().AbreRecordset(
        QString(),
        QStringLiteral("SELECT * FROM kro_FichaEstrutura WHERE Produto = ? AND OpDefeito = -1 "
                       "ORDER BY ordem"),
        rs, -1, 0, {sArtigo});
    for (; !rs->Eof(); rs->MoveNext()) {
        const vb::Variant id = rs->Value(QStringLiteral("Id"));
        if (id.IsNull() || vb::CStr(id).isEmpty()) continue;
        cOpcoes.Add(vb::CStr(rs->Value(QStringLiteral("Parent"))), vb::CStr(id),
                    vb::CStr(rs->Value(QStringLiteral("Codigo"))), 0);
    }
}

void PriceTableBuild::LerParametrosPorta(const QString& sArtigo, cAmbiente& oAmbiente) {
    ado::RecordsetRef rs;
    Dados().AbreRecordset(QString(),
                          QStringLiteral("SELECT * FROM kro_Param_Dunsel WHERE Codigo = ? AND Tipo = 3"), rs,
                          -1, 0, {sArtigo});
    if (rs->RecordCount() == 0) {
        oAmbiente.OMD(0.1);
        oAmbiente.OME(0.1);
        oAmbiente.PAD(0.45);
    } else {
        oAmbiente.OMD(vb::CDbl(rs->Value(QStringLiteral("OD"))));
        oAmbiente.OME(vb::CDbl(rs->Value(QStringLiteral("OE"))));
        oAmbiente.PAD(vb::CDbl(rs->Value(QStringLiteral("Pad"))));
    }
    oAmbiente.MD3(0);
    oAmbiente.PSL(0);
    oAmbiente.Q(1);
    oAmbiente.VLL(0);
}

PriceTableBuild::CustosGerais PriceTableBuild::LerCustosGerais(const QString& sArtigo) {
    CustosGerais custos;
    ado::RecordsetRef rs;
    Dados().AbreRecordset(QString(), QStringLiteral("SELECT * FROM U_kro_Art WHERE Codigo = ?"), rs, -1, 0,
                          {sArtigo});
    if (rs->RecordCount() == 0) return custos;
    const QString grupo = vb::CStr(rs->Value(QStringLiteral("GrpEgf")));
    Dados().AbreRecordset(QString(), QStringLiteral("SELECT * FROM kro_CustosGerais WHERE GrupoEGF = ?"), rs,
                          -1, 0, {grupo});
    if (rs->RecordCount() == 0) return custos;
    custos.MOI = vb::CCur(rs->Value(QStringLiteral("MOI")));
    custos.EGF = vb::CCur(rs->Value(QStringLiteral("EGF")));
    return custos;
}

Currency PriceTableBuild::TotalSimulacao(ado::Recordset& rsSimula) {
    // Looked up once, not on every simulated line; the values are read where the rows keep them.
    const int cArtigo = rsSimula.Fields().Item(QStringLiteral("Artigo")).Index();
    const int cQuantidade = rsSimula.Fields().Item(QStringLiteral("Quantidade")).Index();
    const ado::RowStore& linhas = *rsSimula.Store();
    ado::SessaoDados& bd = Dados();
    Currency total;
    QString convertido;
    for (; !rsSimula.Eof(); rsSimula.MoveNext()) {
        const int lugar = rsSimula.Bookmark();
        const vb::Variant& artigo = linhas.Read(lugar, cArtigo);
        const QString& texto = artigo.IsString() ? artigo.AsString() : (convertido = vb::CStr(artigo));
        const CodigosSimulados::Linha& linha = codigosSimulados_.DaLinha(lugar, texto, custosArtigos_, bd);
        if (!linha.custo) continue;
        const vb::Variant& quantidade = linhas.Read(lugar, cQuantidade);
        total = Currency::FromDouble(total.ToDouble() + vb::CDbl(quantidade) * linha.custo->Valor());
        registo_.LinhaItem(linha.codigo, quantidade, *linha.custo);
    }
    return total;
}

void PriceTableBuild::SomarLinhasExtra(int i, Currency& cTotal) {
    for (int j = 1; j <= TabelasDimensao::kUltimaExtra; ++j) {
        const int32_t id = tabelas_.IdExtra(i, j);
        if (id < 1) break;
        const ado::Recordset& rs = linhasExtra_.Linha(Dados(), id);
        if (rs.RecordCount() == 0) continue;
        const Currency qtdMolas = vb::CCur(rs.Value(QStringLiteral("QtdMolas")));
        const Currency dimMola = vb::CCur(rs.Value(QStringLiteral("DimMola")));
        Currency molas, torcao;
        CalcularMolas(molas, qtdMolas, dimMola, vb::CStr(rs.Value(QStringLiteral("MolaEsquerda"))),
                      vb::CStr(rs.Value(QStringLiteral("MolaDireita"))));
        cTotal += molas;
        CalcularTorcao(torcao, qtdMolas, vb::CStr(rs.Value(QStringLiteral("Torcao"))));
        cTotal += torcao;
    }
}

void PriceTableBuild::AcrescentaLinha(const QString& sArtigo, const QString& sNomeArtigo, int16_t Quantos) {
    // Every value first, so that an error leaves no half-written row.
    const std::vector<Currency> valores = custos_.Valores(Quantos, mMargem);
    rsValores->AddNew();
    rsValores->SetValue(QStringLiteral("Codigo"), sArtigo);
    rsValores->SetValue(QStringLiteral("Nome"), sNomeArtigo);
    auto valor = valores.begin();
    for (int k = 1; k <= Quantos; ++k)
        for (PriceTableLayout::Valor v : PriceTableLayout::kValores)
            rsValores->SetValue(PriceTableLayout::Coluna(v, k), *valor++);
    rsValores->Update();
}
