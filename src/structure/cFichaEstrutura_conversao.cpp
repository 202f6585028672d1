// The one-off upgrade of the columns of the structure table and of the formula library table.
#include "ado/AlteracaoTabela.h"
#include "runtime/Conversions.h"
#include "structure/Transacao.h"
#include "structure/cFichaEstrutura.h"

namespace {

template <class Test>
bool TemColuna(const ado::Recordset& rs, Test&& test) {
    for (const ado::Field& campo : rs.Fields())
        if (test(campo.Name())) return true;
    return false;
}

bool TemColunaEmMaiusculas(const ado::Recordset& rs, const char* nome) {
    return TemColuna(rs, [&](const QString& n) { return n.toUpper() == QLatin1String(nome); });
}

// Formula columns 50 wide become 100 wide (FRMAREA on the strength of FRMQTD), with the new flag
// columns; each column is added only when absent, so that a second run finds nothing to do.
void ConverteFichaEstrutura(ado::SessaoDados& dados) {
    ado::RecordsetRef rs;
    dados.AbreRecordset(QString(),
                        dados.Dialect().Top1(QStringLiteral("*"), QStringLiteral("kro_FichaEstrutura ")), rs,
                        1, 0);
    const int tamanho = rs->Field(QStringLiteral("FRMQTD")).DefinedSize();
    const bool temEtiqueta = TemColunaEmMaiusculas(*rs, "ETQIMPRIME");
    const bool temInfluencia = TemColunaEmMaiusculas(*rs, "INFLUENCIAPVP");
    rs->Close();
    if (tamanho == 50) {
        ado::AlteraColunaParaTexto(dados, QStringLiteral("kro_FichaEstrutura"), QStringLiteral("FRMQTD"),
                                   100);
        ado::AlteraColunaParaTexto(dados, QStringLiteral("kro_FichaEstrutura"), QStringLiteral("FRMAREA"),
                                   100);
        if (!temInfluencia)
            dados.Executa(QString(),
                          QStringLiteral("ALTER TABLE kro_FichaEstrutura ADD INFLUENCIAPVP smallint NULL "),
                          {});
    }
    if (!temEtiqueta)
        dados.Executa(QString(),
                      QStringLiteral("ALTER TABLE kro_FichaEstrutura ADD ETQIMPRIME smallint NULL "), {});
}

// The function texts move from the old column Funcao (its name exactly, as the database keeps
// it) to TEXTFUNCAO, appended to what that holds; a Null old text moves nothing.
void ConverteFormulas(ado::SessaoDados& dados) {
    const QString antiga = dados.Dialect().UnquotedIdentifier(QStringLiteral("Funcao"));
    ado::RecordsetRef rs;
    dados.AbreRecordset(QString(), QStringLiteral("SELECT * FROM kro_Formulas "), rs, 1, 0);
    const bool temAntiga = TemColuna(*rs, [&](const QString& n) { return n == antiga; });
    const bool temTexto = TemColunaEmMaiusculas(*rs, "TEXTFUNCAO");
    rs->Close();
    if (!temAntiga) return;
    if (!temTexto)
        dados.Executa(QString(), QStringLiteral("ALTER TABLE KRO_FORMULAS ADD TEXTFUNCAO TEXT NULL "), {});
    dados.AbreRecordsetAlteracao(QStringLiteral("SELECT * FROM kro_Formulas ORDER BY NOME"), rs);
    const ado::Field funcao = rs->Field(antiga);
    ado::Field texto = rs->Field(QStringLiteral("TEXTFUNCAO"));
    for (; !rs->Eof(); rs->MoveNext()) {
        const vb::Variant velho = funcao.Value();
        if (velho.IsNull()) continue;
        const vb::Variant atual = texto.Value();
        texto.AppendChunk(atual.IsNull() ? vb::CStr(velho) : vb::CStr(atual) + vb::CStr(velho));
        rs->Update();
    }
    rs->Close();
    dados.Executa(QString(), QStringLiteral("ALTER TABLE KRO_FORMULAS DROP COLUMN Funcao "), {});
}

}  // namespace

// Each table is upgraded in a transaction of its own: a failure leaves it as it was, for a later
// run to start again.
bool cFichaEstrutura::ConverteTabelas() {
    static const QString fonte = Fonte("ConverteTabelas");
    return vb::WithSource(fonte, [&] {
        ado::SessaoDados& dados = Dados();
        EmTransacao(dados, [&] { ConverteFichaEstrutura(dados); });
        EmTransacao(dados, [&] { ConverteFormulas(dados); });
        return true;
    });
}
