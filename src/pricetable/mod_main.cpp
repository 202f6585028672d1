#include "pricetable/mod_main.h"

#include "ado/Schema.h"
#include "pricetable/ConstrutorLigacao.h"
#include "pricetable/LeitorConfiguracao.h"
#include "pricetable/PastaComum.h"
#include "pricetable/PastaPrograma.h"
#include "pricetable/ValidadorPasta.h"
#include "runtime/VbError.h"

namespace mod_main {

QString gFicheiroConfig;
std::shared_ptr<ado::SessaoDados> gAcessoDados;

namespace {
const QString kFonte = QStringLiteral("mod_main");
constexpr int32_t kErroBaseSemTabelas = 20001;

// The reason of a failed opening, with the settings file it came from.
[[noreturn]] void FalhaAbertura(const vb::Error& erro, const QString& sFicheiro, const QString& sLigacao) {
    QString texto = QStringLiteral("Não foi possível abrir a base de dados");
    if (!sLigacao.isEmpty()) texto += QStringLiteral(" ") + sLigacao;
    texto += QStringLiteral(" (definições de %1): %2").arg(sFicheiro, erro.Description());
    vb::Raise(erro.Number(), texto, kFonte);
}

// An embedded database file must be a database with the program's tables: the driver opens any file,
// and every later action would fail without naming it.
void VerificaFicheiroBase(ado::SessaoDados& sessao, const QString& sFicheiro) {
    QStringList faltam;
    try {
        faltam = ado::MissingTables(sessao);
    } catch (const vb::Error& erro) {
        vb::Raise(erro.Number(),
                  QStringLiteral("O ficheiro %1 não é uma base de dados SQLite: %2")
                      .arg(sFicheiro, erro.Description()),
                  kFonte);
    }
    if (!faltam.isEmpty())
        vb::Raise(kErroBaseSemTabelas,
                  QStringLiteral("O ficheiro %1 não tem as tabelas do programa (faltam %2).")
                      .arg(sFicheiro, faltam.join(QStringLiteral(", "))),
                  kFonte);
}
}  // namespace

QString FicheiroConfiguracao(const QString& sPastaBase) {
    QString pasta = JuntaCaminho(sPastaBase, QStringLiteral("Tervon"));
    if (!ValidadorPasta().Valida(pasta)) pasta = PastaPrograma();
    return JuntaCaminho(pasta, QStringLiteral("QOR_100c.kro"));
}

void Main() {
    gFicheiroConfig = FicheiroConfiguracao(PastaComum().Caminho());
    AbreLigacao();
}

void AbreLigacao() {
    LeitorConfiguracao leitor;
    leitor.Ficheiro(gFicheiroConfig);
    if (leitor.Definicao1().isEmpty() || leitor.Definicao2().isEmpty() || leitor.Definicao3().isEmpty()) {
        leitor.FicheiroAlternativo(JuntaCaminho(PastaPrograma(), QStringLiteral("Catalogos/bd.sql")));
        leitor.Opcao(0);
        leitor.Le();
    }
    ConstrutorLigacao construtor;
    construtor.Fornecedor(QStringLiteral("MSDataShape"));
    construtor.Opcao(1);
    construtor.Definicao1(leitor.Definicao1());
    construtor.Definicao2(leitor.Definicao2());
    construtor.Definicao3(leitor.Definicao3());
    construtor.Definicao4(leitor.Definicao4());

    QString sLigacao;
    try {
        sLigacao = construtor.TextoLigacao();
        const ado::ConnectionSettings ligacao = construtor.Ligacao();
        auto sessao = std::make_shared<ado::SessaoDados>();
        sessao->Abre(ligacao);
        if (ligacao.backend == ado::Backend::Sqlite) VerificaFicheiroBase(*sessao, ligacao.database);
        gAcessoDados = std::move(sessao);
    } catch (const vb::Error& erro) {
        FalhaAbertura(erro, leitor.FicheiroLido(), sLigacao);
    }
}

}  // namespace mod_main
