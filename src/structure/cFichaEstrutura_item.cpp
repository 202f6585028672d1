// Reading one line of the sheet as a cItem, from the editor grid or from the loaded sheet.
#include "ado/AdoError.h"
#include "ado/FilterCriteria.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "structure/GrelhaUI.h"
#include "structure/OrdemTexto.h"
#include "structure/cFichaEstrutura.h"
#include "structure/cItem.h"

namespace {

// The criteria of a filter on one text field, the value quoted with its apostrophes doubled.
QString CriterioIgual(const QString& sCampo, const QString& sValor) {
    QString valor = sValor;
    valor.replace(u'\'', QStringLiteral("''"));
    return sCampo + QStringLiteral(" = '") + valor + u'\'';
}

const vb::Variant kNulo = vb::Variant::Null();

// Grid cells that received a Null read back as an empty text or 0.
QString TextoDaCelula(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v); }

double NumeroDaCelula(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty() || (v.IsString() && v.AsString().isEmpty())) return 0;
    return vb::CDbl(v);
}

}  // namespace

std::shared_ptr<cItem> cFichaEstrutura::Item(const QString& Id) {
    return m_bGrelha ? ItemDaGrelha(Id) : ItemDaTabela(Id);
}

void cFichaEstrutura::IndexaColunasDaTabela() {
    const ado::Fields& campos = m_rsFichaEstrutura->Fields();
    auto coluna = [&](const char* nome) { return campos.IndexOf(QLatin1String(nome)); };
    m_colunas = {coluna("CODIGO"),     coluna("Descricao"), coluna("FRMAREA"),    coluna("FRMQTD"),
                 coluna("Grupo"),      coluna("IMPRIME"),   coluna("COMERCIAL"),  coluna("OBRIGATORIO"),
                 coluna("ORDEM"),      coluna("PERDAS"),    coluna("QUANTIDADE"), coluna("Tipo"),
                 coluna("ETQIMPRIME"), coluna("OPDEFEITO"), coluna("ID")};
}

// The first row that a filter "campo = 'valor'" would present, found without moving a cursor.
int cFichaEstrutura::PrimeiraLinha(const ado::Recordset& rs, const QString& sCampo, const QString& sValor) {
    const int campo = rs.Fields().IndexOf(sCampo);
    if (campo < 0) ado::RaiseAdo(ado::adErrItemNotFound, QStringLiteral("ADODB.Recordset"));
    return rs.FirstRowEqual(campo, sValor);
}

// As PrimeiraLinha on "ID": a column of texts holds no value that the Id read as a number matches,
// so only its text key is looked up.
int cFichaEstrutura::PrimeiraLinhaDoId(const QString& Id) {
    ado::RowStore& linhas = *m_rsFichaEstrutura->Store();
    const int campo = m_colunas.id;
    if (campo < 0 || linhas.StoredKinds()[static_cast<size_t>(campo)] != vb::VarType::String)
        return PrimeiraLinha(*m_rsFichaEstrutura, QStringLiteral("ID"), Id);
    const std::vector<int>& comOId = linhas.RowsWithKey(campo, *ado::LookupKey(vb::Variant(Id)));
    return comOId.empty() ? -1 : comOId.front();
}

// A key with no row reads the filtered recordset, which raises the recordset's own error.
int cFichaEstrutura::LinhaDaTabela(const QString& Id) {
    if (!m_rsFichaEstrutura) vb::Raise(91);
    const int linha = PrimeiraLinhaDoId(Id);
    if (linha >= 0) return linha;
    m_rsFichaEstrutura->Filter(CriterioIgual(QStringLiteral("ID"), Id));
    try {
        m_rsFichaEstrutura->Value(QStringLiteral("ID"));
    } catch (...) {
        m_rsFichaEstrutura->Filter(QString());
        throw;
    }
    m_rsFichaEstrutura->Filter(QString());
    vb::Raise(ado::adErrNoCurrentRecord);
}

// The tree only reads the lines it asks for: in a run that shares its reads it is given the kept line itself.
void cFichaEstrutura::ItemInfo(const QString& sId, std::shared_ptr<cItem>& oItem, bool& /*bErro*/) {
    if (!m_bGrelha && mLeituras)
        oItem = LinhaGuardada(sId);  // a copy of the pointer only
    else
        oItem = Item(sId);
}

std::shared_ptr<cItem> cFichaEstrutura::ItemDaTabela(const QString& Id) {
    if (!mLeituras) return LeItemDaTabela(Id);
    return std::make_shared<cItem>(*LinhaGuardada(Id));
}

const std::shared_ptr<cItem>& cFichaEstrutura::LinhaGuardada(const QString& Id) {
    if (const std::shared_ptr<cItem>* lida = m_itensDaTabela.Procura(Id)) return *lida;
    return m_itensDaTabela.Guarda(Id, LeItemDaTabela(Id));
}

// The values straight from the sheet's rows, which no cursor then moves; a value never written
// reads as Null, as through a field.
std::shared_ptr<cItem> cFichaEstrutura::LeItemDaTabela(const QString& Id) {
    const int linha = LinhaDaTabela(Id);
    const ado::RowStore& linhas = *m_rsFichaEstrutura->Store();
    auto valor = [&](int coluna) -> const vb::Variant& {
        if (coluna < 0) ado::RaiseAdo(ado::adErrItemNotFound, QStringLiteral("ADODB.Fields"));
        const vb::Variant& v = linhas.Value(linha, coluna);
        return v.IsEmpty() ? kNulo : v;
    };
    auto texto = [&](int coluna) { return vb::CStr(valor(coluna)); };
    auto marca = [&](int coluna) { return vb::CBool(valor(coluna)); };
    auto numero = [&](int coluna) { return vb::CDbl(valor(coluna)); };

    auto oItem = std::make_shared<cItem>();
    oItem->Codigo(texto(m_colunas.codigo));
    oItem->Descricao(texto(m_colunas.descricao));
    oItem->FormulaArea(texto(m_colunas.frmArea));
    oItem->FormulaQuantidade(texto(m_colunas.frmQtd));
    oItem->Grupo(texto(m_colunas.grupo));
    oItem->Id(Id);
    oItem->Imprime(marca(m_colunas.imprime));
    oItem->Comercial(marca(m_colunas.comercial));
    oItem->Obrigatorio(marca(m_colunas.obrigatorio));
    oItem->Ordem(DesformataOrdem(valor(m_colunas.ordem)));
    oItem->Nivel(ContaPontos(oItem->Ordem()));
    oItem->Perdas(numero(m_colunas.perdas));
    oItem->Quantidade(numero(m_colunas.quantidade));
    oItem->Tipo(texto(m_colunas.tipo));
    oItem->Linha(0);
    oItem->ImprimeEtq(marca(m_colunas.etqImprime));
    oItem->OpDefeito(marca(m_colunas.opDefeito));
    // Attached last: while the line is being filled its Id is not yet its own, and writing through
    // would put its description and group into another grid row.
    oItem->grid(m_oGrelha);
    return oItem;
}

std::shared_ptr<cItem> cFichaEstrutura::ItemDaGrelha(const QString& Id) const {
    const ctl::GrelhaUI& g = Grelha();
    int32_t linha = 0;
    if (!ProcuraLinha(Id, linha)) return nullptr;
    // A flag cell is on when its picture is the one of "MARKSELECTED".
    const int32_t marcado = IndiceImagem(QStringLiteral("MARKSELECTED"));

    auto celula = [&](const char* chave) -> const vb::Variant& {
        return g.Celula(linha, g.ColunaIndice(QString::fromLatin1(chave)));
    };
    auto texto = [&](const char* chave) { return TextoDaCelula(celula(chave)); };
    auto numero = [&](const char* chave) { return NumeroDaCelula(celula(chave)); };
    auto marca = [&](const char* chave) {
        return g.CelulaImagem(linha, g.ColunaIndice(QString::fromLatin1(chave))) == marcado;
    };

    auto oItem = std::make_shared<cItem>();
    oItem->Codigo(texto("Codigo"));
    oItem->Descricao(texto("Descr"));
    oItem->FormulaArea(texto("FArea"));
    oItem->FormulaQuantidade(texto("FQTD"));
    oItem->Grupo(texto("Grupo"));
    oItem->Id(texto("Id"));
    oItem->Imprime(marca("IMPRIME"));
    oItem->Comercial(marca("COMERCIAL"));
    oItem->Obrigatorio(marca("OBRIGATORIO"));
    oItem->Ordem(texto("Ordem"));
    oItem->Nivel(ContaPontos(oItem->Ordem()));
    oItem->Perdas(numero("PERDAS"));
    oItem->Quantidade(numero("QTD"));
    oItem->Tipo(texto("Tipo"));
    oItem->Unidades(texto("Unidade"));
    oItem->PrCustoMedio(numero("PrCustMed"));
    oItem->PrCustoMedioUn(numero("PrCstMedUn"));
    oItem->PrCustoMedioLn(0);
    oItem->PrCustoUltUn(numero("PrCstUltUn"));
    oItem->PrCustoUltLn(0);
    oItem->Linha(linha);
    oItem->ImprimeEtq(marca("ETQIMPRIME"));
    oItem->OpDefeito(marca("OPDEFEITO"));
    oItem->grid(m_oGrelha);  // attached last, as above
    return oItem;
}
